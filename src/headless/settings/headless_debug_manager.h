#pragma once

#include "host/engine/device_key.h"
#include "host/engine/screen_layout.h"
#include "host/services/game_debug_manager.h"

namespace quartermile {

/// Shows the layout "DebugOverlay" over everything else, until its close button or the Back key is released.
/// Gives the graph the action "showDebugOverlay".
class HeadlessDebugManager final : public GameDebugManager, private EventReceiver {
public:
    HeadlessDebugManager();

    void ShowOverlay() override;
    void HideOverlay() override;

private:
    void OnDeviceKey(DeviceKeyEvent& event);

    /// Null while it is hidden.
    LayoutPtr overlay_;
};

}  // namespace quartermile
