/*
 * Binds the race screen's widgets to control ids and sets which buttons work at each stage. OnInit
 * sets the state before the start. OnRaceStarted switches to the racing state, and relies on the
 * ids bound and the nitro flag stored by OnInit.
 */
#include "game/input/input_schemes.h"

#include "host/services/game_session.h"

namespace quartermile {
namespace {

struct ButtonBinding {
    std::string_view widgetId;
    std::string_view controlId;
};

constexpr ButtonBinding kShiftDown{"shift_down_btn", ControlId::kShiftDown};
constexpr ButtonBinding kShiftUp{"shift_up_btn", ControlId::kShiftUp};
constexpr ButtonBinding kAcceleration{"acceleration_btn", ControlId::kAcceleration};
constexpr ButtonBinding kNitro{"nitro_btn", ControlId::kNitro};

/// The host sees each button with its states before the next one is bound.
void BindButton(TouchControlScheme& scheme, const ButtonBinding& button, bool enabled, bool shown) {
    scheme.InitButton(button.widgetId, button.controlId);
    scheme.SetButtonEnabled(button.controlId, enabled);
    scheme.SetButtonVisibility(button.controlId, shown);
}

}  // namespace

// TutorialUIInputScheme has no OnInit of its own and gets this one.
void UIInputScheme::OnInit() {
    for (const ButtonBinding& button : {kShiftDown, kShiftUp, kAcceleration, kNitro}) {
        BindButton(*this, button, false, false);
    }
}

// Replaces the base version without calling it, so it must bind all four buttons itself.
void DefaultUIInputScheme::OnInit() {
    BindButton(*this, kShiftDown, false, false);
    BindButton(*this, kShiftUp, false, false);
    BindButton(*this, kAcceleration, true, true);
    // At Level0 the nitro button and its bar stay hidden and the start does not enable the button;
    // at another level both show at once, but the button waits for the start.
    isNitroUpgrade_ = CurrentRaceInfo().playerInfo.nitroLevel != upgrades::Level::Level0;
    BindButton(*this, kNitro, false, isNitroUpgrade_);
    InitWidget("nitro_progress", ControlId::kNitrobar);
    SetWidgetVisible(ControlId::kNitrobar, isNitroUpgrade_);
}

void DefaultUIInputScheme::OnRaceStarted() {
    SetButtonAvailable(ControlId::kShiftDown, true);
    SetButtonAvailable(ControlId::kShiftUp, true);
    SetButtonAvailable(ControlId::kAcceleration, false);
    SetButtonEnabled(ControlId::kNitro, isNitroUpgrade_);
}

}  // namespace quartermile
