#pragma once

#include <string_view>

#include "host/engine/device_key.h"
#include "host/engine/screen_layout.h"
#include "host/engine/widgets/controls.h"
#include "host/services/game_debug_manager.h"

namespace quartermile {

/// Shows the layout "DebugOverlay" over everything else, until its close button or the Back key is released; without
/// `VERSION_HAS_CHEATS` it never does. Each button under "debug_commands" sends its own text as a command.
/// Gives the graph the actions "showDebugOverlay", "interruptTutorial" and "openCheatChest".
class HeadlessDebugManager final : public GameDebugManager, private EventReceiver {
public:
    HeadlessDebugManager();

    void ShowOverlay() override;
    void HideOverlay() override;
    bool IsOverlayShown() const { return overlay_ != nullptr; }
    /// Null when the overlay is hidden, or has no such button.
    ButtonPtr FindCommandButton(std::string_view commandId) const;

private:
    void OnCommandReleased(const ButtonBoxReleasedEvent& event);
    void OnOptionToggled(const SwitchToggledEvent& event);
    void OnDeviceKey(DeviceKeyEvent& event);
    void ShowGameOptions() const;
    void InterruptTutorial();
    void ResumeFirstSteps();
    void PassSkippedTime();

    /// Null while it is hidden.
    LayoutPtr overlay_;
    ListenerGroup overlayListeners_;
    /// The part of `SkippedMinutes` that the clock has been moved by.
    bool firstStepsAreHeld_ = false;
    int minutesPassed_ = 0;
};

}  // namespace quartermile
