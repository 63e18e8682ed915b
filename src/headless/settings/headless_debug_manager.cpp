/*
 * Creates the debug overlay on demand and takes it down again. Its listeners live exactly as long
 * as the overlay is shown, and `overlay_` tells both methods which of the two states holds.
 */
#include "headless/settings/headless_debug_manager.h"

#include "headless/states/state_machine.h"
#include "host/engine/layout_registry.h"
#include "host/engine/screen_manager.h"
#include "host/engine/widgets.h"
#include "host/services/game.h"

namespace quartermile {

HeadlessDebugManager::HeadlessDebugManager() {
    Hosted<StateMachine>().AddAction("showDebugOverlay", [this] { ShowOverlay(); });
}

void HeadlessDebugManager::ShowOverlay() {
    // A second overlay would take the place of the first in `overlay_`, and the first could no
    // longer be hidden.
    if (overlay_) return;
    overlay_ = LayoutRegistry::GetInstance().CreateLayout("DebugOverlay");
    ScreenManager::GetInstance().Show(overlay_, ScreenLayer::Debug);
    overlay_->DidLoad();

    listeners_.Add<ButtonBoxReleasedEvent>(*overlay_->GetRoot()->Require("close_debug_btn"), this,
                                           &HeadlessDebugManager::HideOverlay);
    listeners_.Add(Game::GetInstance(), this, &HeadlessDebugManager::OnDeviceKey);
    listeners_.Add<GameShutdownEvent>(Game::GetInstance(), this, &HeadlessDebugManager::HideOverlay);
}

void HeadlessDebugManager::HideOverlay() {
    if (!overlay_) return;
    // Ends the listening before the layout goes, as the close button belongs to it.
    listeners_.Clear();
    overlay_->Unload();
    ScreenManager::GetInstance().Hide(*overlay_);
    overlay_.reset();
}

void HeadlessDebugManager::OnDeviceKey(DeviceKeyEvent& event) {
    if (!event.IsBackReleased()) return;
    // Keeps the key from also working on the screen beneath.
    event.StopPropagation(true);
    HideOverlay();
}

}  // namespace quartermile
