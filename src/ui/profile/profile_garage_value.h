#pragma once

#include <optional>

#include "game/logic.h"

namespace quartermile {

/// What the player's bikes are worth, as of the last `Update`.
struct ProfileGarageValue : SharedRecord<ProfileGarageValue> {
    /// Reads the profile again, and answers with the new sum.
    static int Update();

    /// None before the first `Update`.
    std::optional<int> summ;
};

}  // namespace quartermile
