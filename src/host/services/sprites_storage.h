/*
 * Looks up pictures either by path or by what they depict: a currency, a bike, a subsystem, a
 * season's boss. The lookups are pure virtual, so the class that provides the service decides
 * which picture each one yields. All of them are const and return the sprite by value.
 */
#pragma once

#include <string_view>

#include "host/engine/host.h"
#include "host/engine/sprite.h"
#include "host/services/upgrades.h"

namespace quartermile {

class SpritesStorage : public Service<SpritesStorage> {
public:
    virtual Sprite GetSprite(std::string_view path) const = 0;

    virtual Sprite GetSoftCurrencyIcon() const = 0;
    virtual Sprite GetHardCurrencyIcon() const = 0;
    virtual Sprite GetBlueprintIcon() const = 0;
    virtual Sprite GetLadderChestIconSprite() const = 0;
    virtual Sprite GetGarageIcon() const = 0;
    virtual Sprite GetCareerIcon() const = 0;

    virtual Sprite GetBikeIcon(std::string_view bikeId) const = 0;
    virtual Sprite GetBikeLogo(std::string_view bikeId) const = 0;
    virtual Sprite GetHelmetSprite(std::string_view helmetId) const = 0;
    virtual Sprite GetNitroEffectSprite(std::string_view nitroEffectId) const = 0;
    virtual Sprite GetSubsystemSprite(upgrades::Subsystem subsystem) const = 0;

    /// Seasons are numbered from 1 here.
    virtual Sprite GetBossBackgroundSprite(int seasonNumber) const = 0;
    // Counts seasons as the background lookup does: a caller that holds an index from 0 must add
    // 1.
    virtual Sprite GetBossIconSprite(int seasonNumber) const = 0;
};

inline const SpritesStorage& Sprites() { return SpritesStorage::GetInstance(); }

}  // namespace quartermile
