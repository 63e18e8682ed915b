#include "ui/gameplay.h"

#include <optional>

#include "host/engine/control_scheme.h"
#include "host/engine/log.h"
#include "ui/base.h"
#include "ui/hud/countdown_widget.h"

namespace quartermile {
namespace {

/// Keeps the player from shifting beyond either end of the gear box.
class ShiftButtonsWidget final : public EventReceiver {
public:
    explicit ShiftButtonsWidget(const Widget& root)
        : shiftDown_(root.Require("shift_down_btn")), shiftUp_(root.Require("shift_up_btn")) {
        listeners_.Add(*Race().player, this, &ShiftButtonsWidget::OnShiftFinished);
    }

private:
    void OnShiftFinished(const GearBoxShiftFinishedEvent& event) {
        shiftDown_->SetEnabled(event.newGear != event.target.lowestGear);
        shiftUp_->SetEnabled(event.newGear != event.target.highestGear);
    }

    WidgetPtr shiftDown_;
    WidgetPtr shiftUp_;
};

/// The race screen. Its instruments are driven by the race itself, and its buttons act through the control scheme.
class GamePlayLayout final : public HostingLayout {
public:
    explicit GamePlayLayout(WidgetPtr root) : HostingLayout(std::move(root)) { WriteLog("GamePlayLayout here!"); }

    void DidLoad() override {
        listeners_.Add(*this, this, &GamePlayLayout::OnButtonPressed);
        listeners_.Add(*this, this, &GamePlayLayout::OnButtonContainerPressed);
        listeners_.Add(*this, this, &GamePlayLayout::OnSensorPressed);
        countdownWidget_.emplace(*root_->Require("countdown"), tasks_);
        shiftButtonsWidget_.emplace(*root_);

        ControlSchemeManager& schemes = ControlSchemeManager::GetInstance();
        schemes.ChangeUIControlsScheme("DefaultUIInputScheme");
        schemes.InitUIControlsScheme(root_);
        WriteLog("GamePlayLayout did load");
    }

private:
    void WillUnload() override {
        shiftButtonsWidget_.reset();
        countdownWidget_.reset();
        WriteLog("GamePlayLayout will unload");
    }

    void OnButtonPressed(const PushButtonPressedEvent& event) {
        WriteLog("GamePlayLayout:OnButtonPressed(%s)", event.button->GetId());
    }

    void OnButtonContainerPressed(const ButtonBoxPressedEvent& event) {
        WriteLog("GamePlayLayout:OnButtonContainerPressed(%s)", event.button->GetId());
    }

    void OnSensorPressed(const TouchSensorPressedEvent& event) {
        WriteLog("GamePlayLayout:OnSensorPressed(%s)", event.sensor->GetId());
    }

    std::optional<CountdownWidget> countdownWidget_;
    std::optional<ShiftButtonsWidget> shiftButtonsWidget_;
};

}  // namespace

void LoadGamePlay() { UI::RegisterLayout<GamePlayLayout>("GamePlay", "dev_ingame_controls/default"); }

}  // namespace quartermile
