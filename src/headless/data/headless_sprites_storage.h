/*
 * Answers each request for a sprite with one built on the spot from a path, keeping no state, so
 * calls may come in any order. The fixed icons are named here, and the paths that depend on an
 * argument are put together in the source file.
 */
#pragma once

#include "host/services/sprites_storage.h"

namespace quartermile {

/// Nothing is drawn, so a sprite is its path and no more.
class HeadlessSpritesStorage final : public SpritesStorage {
public:
    // The other getters all go through this one, so a change to how a sprite is made belongs here.
    Sprite GetSprite(std::string_view path) const override;

    Sprite GetSoftCurrencyIcon() const override { return GetSprite("icons/soft_currency"); }
    Sprite GetHardCurrencyIcon() const override { return GetSprite("icons/hard_currency"); }
    Sprite GetBlueprintIcon() const override { return GetSprite("icons/blueprint"); }
    Sprite GetLadderChestIconSprite() const override { return GetSprite("icons/ladder_chest"); }
    Sprite GetGarageIcon() const override { return GetSprite("icons/garage"); }
    Sprite GetCareerIcon() const override { return GetSprite("icons/career"); }

    Sprite GetBikeIcon(std::string_view bikeId) const override;
    Sprite GetBikeLogo(std::string_view bikeId) const override;
    Sprite GetHelmetSprite(std::string_view helmetId) const override;
    Sprite GetNitroEffectSprite(std::string_view nitroEffectId) const override;
    Sprite GetSubsystemSprite(upgrades::Subsystem subsystem) const override;

    Sprite GetBossBackgroundSprite(int seasonNumber) const override;
    Sprite GetBossIconSprite(int seasonNumber) const override;
};

}  // namespace quartermile
