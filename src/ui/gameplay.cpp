#include "ui/gameplay.h"

#include <optional>

#include "host/engine/control_scheme.h"
#include "host/engine/log.h"
#include "ui/base.h"
#include "ui/hud/countdown_widget.h"
#include "ui/log_presses.h"

namespace quartermile {
namespace {

/// Keeps the player from shifting beyond either end of the gear box.
class ShiftButtonsWidget final : public EventReceiver {
public:
    explicit ShiftButtonsWidget(const Widget& root)
        : shiftDown_(root.Require("shift_down_btn")), shiftUp_(root.Require("shift_up_btn")) {
        listeners_.Add<&ShiftButtonsWidget::OnShiftFinished>(*Race().player, this);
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
        Assert(Race().player != nullptr, "GamePlay is shown without a race");
        LogPresses(*this, listeners_, "GamePlayLayout");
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

    std::optional<CountdownWidget> countdownWidget_;
    std::optional<ShiftButtonsWidget> shiftButtonsWidget_;
};

}  // namespace

void LoadGamePlay() { UI::RegisterLayout<GamePlayLayout>("GamePlay", "dev_ingame_controls/default"); }

}  // namespace quartermile
