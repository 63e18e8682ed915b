/*
 * Splits the player's total prestige into a level and the progress inside it, which GetProgress
 * turns into a share.
 */
#include "ui/profile/profile_level.h"

#include "host/engine/assertion.h"
#include "host/engine/math_helpers.h"
#include "host/services/global_params.h"
#include "host/services/player_profile.h"

namespace quartermile {

const ProfileLevel& ProfileLevel::Update() {
    const GlobalParams& params = GlobalParams::GetInstance();
    ProfileLevel& record = GetInstance();
    record.level = Profile().GetPlayerLevel();
    record.prestigePace = params.GetPrestigePaceForLevel(record.level);
    // The pace is the divisor in GetProgress.
    Assert(record.prestigePace > 0, "every player level needs a positive prestige pace");
    // With 1150 prestige in all, 1000 of it for the level, and a pace of 300, this gives 150 and a
    // progress of 0.5.
    record.prestige = Profile().GetPrestige() - params.GetTotalPrestigeForLevel(record.level);
    return record;
}

float ProfileLevel::GetProgress() const {
    return MathHelpers::Ratio(static_cast<float>(prestige), static_cast<float>(prestigePace));
}

}  // namespace quartermile
