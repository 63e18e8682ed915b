#pragma once

#include "game/logic.h"

namespace quartermile {

/// The player's level and the progress inside it, as of the last `Update`.
struct ProfileLevel : SharedRecord<ProfileLevel> {
    /// Reads the profile again.
    static const ProfileLevel& Update();

    /// How much of the level is done, from 0 to 1.
    float GetProgress() const;

    int level = 0;
    /// The prestige that the level spans.
    int prestigePace = 0;
    /// The prestige gained inside the level.
    int prestige = 0;
};

}  // namespace quartermile
