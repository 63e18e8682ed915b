#pragma once

namespace quartermile {

/// The host's side of the pause: it stops the race, and asks before the race is restarted or left.
class RacePause final {
public:
    RacePause();

private:
    void GiveFuelBack();

    /// What the pause popup took for a restart that the player has not confirmed yet.
    int unspentFuel_ = 0;
};

}  // namespace quartermile
