#pragma once

#include "host/engine/host.h"

namespace quartermile::Cheats {

/// The game options that a developer edits in the debug overlay. An edit has no effect until it is applied.
class GameOptionParams : public Service<GameOptionParams> {
public:
    virtual void ApplyGOChanges() = 0;
    /// Puts every option back to its default, at once.
    virtual void ResetGOChanges() = 0;

    /// Whether the readout of the game's load is shown.
    bool ShowGameOptionLoaded = false;
};

}  // namespace quartermile::Cheats
