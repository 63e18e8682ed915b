#pragma once

#include "host/engine/host.h"

namespace quartermile {

/// Owns the debug overlay of a build with cheats.
class GameDebugManager : public Service<GameDebugManager> {
public:
    /// Each does nothing when the overlay already is as asked.
    virtual void ShowOverlay() = 0;
    virtual void HideOverlay() = 0;
};

}  // namespace quartermile
