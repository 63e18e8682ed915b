#pragma once

namespace quartermile {

/// Adds the actions of the state "Preparation", in which the game starts. A step of the first-time tutorial that is
/// still due leads out of it; when none does, the lobby follows.
class Preparation final {
public:
    Preparation();
};

}  // namespace quartermile
