/*
 * Makes sprite paths from a fixed folder and an id, a subsystem's name or a season number, and
 * passes each to `GetSprite`. Ids go into the path as they are, without a check that such an item
 * exists.
 */
#include "headless/data/headless_sprites_storage.h"

#include "host/engine/format.h"
#include "host/services/reward_names.h"

namespace quartermile {

// Takes its own copy of the path, as callers pass text that lasts only for the call.
Sprite HeadlessSpritesStorage::GetSprite(std::string_view path) const { return {std::string(path), ColorArgb()}; }

Sprite HeadlessSpritesStorage::GetBikeIcon(std::string_view bikeId) const {
    return GetSprite(Format("bikes/%s", bikeId));
}

Sprite HeadlessSpritesStorage::GetBikeLogo(std::string_view bikeId) const {
    return GetSprite(Format("logos/%s", bikeId));
}

Sprite HeadlessSpritesStorage::GetHelmetSprite(std::string_view helmetId) const {
    return GetSprite(Format("helmets/%s", helmetId));
}

Sprite HeadlessSpritesStorage::GetNitroEffectSprite(std::string_view nitroEffectId) const {
    return GetSprite(Format("trails/%s", nitroEffectId));
}

Sprite HeadlessSpritesStorage::GetSubsystemSprite(upgrades::Subsystem subsystem) const {
    return GetSprite(Format("subsystems/%s", NameOf(subsystem, kSubsystemNames)));
}

Sprite HeadlessSpritesStorage::GetBossBackgroundSprite(int seasonNumber) const {
    // Season 3 gives "bosses/background_3".
    return GetSprite(Format("bosses/background_%d", seasonNumber));
}

Sprite HeadlessSpritesStorage::GetBossIconSprite(int seasonNumber) const {
    return GetSprite(Format("bosses/icon_%d", seasonNumber));
}

}  // namespace quartermile
