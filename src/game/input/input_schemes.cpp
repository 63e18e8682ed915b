#include "game/input/input_schemes.h"

#include "host/services/game_session.h"

namespace quartermile {
namespace {

struct ButtonBinding {
    std::string_view widgetId;
    std::string_view controlId;
};

constexpr ButtonBinding kButtons[] = {
    {"shift_down_btn", ControlId::kShiftDown},
    {"shift_up_btn", ControlId::kShiftUp},
    {"acceleration_btn", ControlId::kAcceleration},
    {"nitro_btn", ControlId::kNitro},
};

}  // namespace

void UIInputScheme::OnInit() {
    for (const auto& [widgetId, controlId] : kButtons) {
        InitButton(widgetId, controlId);
        SetButtonAvailable(controlId, false);
    }
}

void DefaultUIInputScheme::OnInit() {
    UIInputScheme::OnInit();
    SetButtonAvailable(ControlId::kAcceleration, true);

    isNitroUpgrade_ = CurrentRaceInfo().playerInfo.nitroLevel != upgrades::Level::Level0;
    SetButtonVisibility(ControlId::kNitro, isNitroUpgrade_);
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
