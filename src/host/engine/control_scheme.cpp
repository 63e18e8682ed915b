/*
 * Ties the widgets of a race screen to control names and turns button presses into events for the
 * race. `InitUIControlsScheme` gives the installed scheme its screen and then calls `OnInit`,
 * where `InitButton` and `InitWidget` can find their widgets. A press first goes out on `Game`,
 * where a handler may cancel it or change its id, and then, if accepted, on the manager.
 */
#include "host/engine/control_scheme.h"

#include "host/engine/assertion.h"
#include "host/engine/log.h"
#include "host/services/game.h"

namespace quartermile {

void TouchControlScheme::InitButton(std::string_view widgetId, std::string_view controlId) {
    WriteLog("ControlScheme: InitButton %s %s", widgetId, controlId);
    Bind(widgetId, controlId);
    // This finds the button through the binding just made, so `Bind` has to come first.
    const ButtonPtr button = Widget::Cast<ButtonBox>(FindBound(controlId));
    // A button that is bound again loses its earlier listener, so that one press does not report
    // two controls.
    buttons_.RemoveFrom(*button);
    buttons_.Add<ButtonBoxPressedEvent>(*button, [this, id = std::string(controlId)] { OnPressed(id); });
}

void TouchControlScheme::SetButtonEnabled(std::string_view controlId, bool enabled) {
    WriteLog("ControlScheme: SetButtonEnabled %s %s", controlId, FlagText(enabled));
    if (const WidgetPtr button = FindBound(controlId)) button->SetEnabled(enabled);
}

void TouchControlScheme::SetButtonVisibility(std::string_view controlId, bool visible) {
    WriteLog("ControlScheme: SetButtonVisibility %s %s", controlId, FlagText(visible));
    Show(controlId, visible);
}

void TouchControlScheme::SetButtonAvailable(std::string_view controlId, bool available) {
    SetButtonEnabled(controlId, available);
    SetButtonVisibility(controlId, available);
}

void TouchControlScheme::InitWidget(std::string_view widgetId, std::string_view name) {
    WriteLog("ControlScheme: InitWidget %s %s", widgetId, name);
    Bind(widgetId, name);
}

void TouchControlScheme::SetWidgetVisible(std::string_view name, bool visible) {
    WriteLog("ControlScheme: SetWidgetVisible %s %s", name, FlagText(visible));
    Show(name, visible);
}

bool TouchControlScheme::IsHeld(std::string_view controlId) const {
    const auto binding = bindings_.find(controlId);
    // The flag tells how the last press was answered and is not cleared on release, hence the
    // check below that the button is still held.
    if (binding == bindings_.end() || !binding->second.pressAccepted) return false;
    const ButtonPtr button = Widget::Cast<ButtonBox>(binding->second.widget.lock());
    return button && button->IsHeld() && button->IsEnabled();
}

void TouchControlScheme::Unbind() {
    buttons_.Clear();
    bindings_.clear();
    root_.reset();
}

void TouchControlScheme::OnPressed(const std::string& controlId) {
    ControlSchemeManager& manager = ControlSchemeManager::GetInstance();
    // Only the installed scheme hears presses, and a handler may replace it.
    const ControlSchemePtr keptAlive = manager.GetUIControlsScheme();

    ControlPulsedEvent pulse{{.id = controlId}};
    Game::GetInstance().Dispatch(pulse);

    // Looked up only after the dispatch, since a handler may have unbound the scheme or changed
    // the id: a "ShiftUp" rewritten to "Nitro" is accepted as "Nitro". An id without a binding
    // ends the press here.
    const auto binding = bindings_.find(pulse.buttonInfo.id);
    if (binding == bindings_.end()) return;
    binding->second.pressAccepted = pulse.buttonInfo.wasPulsed;
    if (pulse.buttonInfo.wasPulsed) manager.Dispatch(ControlAcceptedEvent{pulse.buttonInfo.id});
}

void TouchControlScheme::Bind(std::string_view widgetId, std::string_view name) {
    const WidgetPtr root = root_.lock();
    Assert(root != nullptr, "the control scheme is not bound to a screen");
    bindings_[std::string(name)] = {.widget = root->Require(widgetId)};
}

void TouchControlScheme::Show(std::string_view name, bool visible) const {
    if (const WidgetPtr widget = FindBound(name)) widget->SetVisible(visible);
}

WidgetPtr TouchControlScheme::FindBound(std::string_view name) const {
    const auto binding = bindings_.find(name);
    return binding == bindings_.end() ? nullptr : binding->second.widget.lock();
}

void ControlSchemeManager::ChangeUIControlsScheme(std::string schemeName) {
    Game::GetInstance().Dispatch(ChangeTheUIInputSchemeEvent{std::move(schemeName)});
}

void ControlSchemeManager::SetUIControlsScheme(ControlSchemePtr scheme) {
    // Installing the same scheme again keeps its bindings; a new one has none until
    // `InitUIControlsScheme` runs.
    if (scheme_ && scheme_ != scheme) scheme_->Unbind();
    scheme_ = std::move(scheme);
}

void ControlSchemeManager::InitUIControlsScheme(const WidgetPtr& root) {
    if (!scheme_) return;
    // Has to precede the new root, which it would otherwise reset, and `Bind` would then fail its
    // assertion.
    scheme_->Unbind();
    scheme_->root_ = root;
    scheme_->OnInit();
}

}  // namespace quartermile
