#pragma once

namespace quartermile {

/// The popup that warns of a hard race and, if the player insists, takes its fuel and starts it.
class LowRankWarning final {
public:
    LowRankWarning();
};

}  // namespace quartermile
