/*
 * Sets up the race screen around a race that must already exist. Loading builds the countdown and
 * the shift buttons on the widget tree and then hands that tree to the control scheme; unloading
 * destroys both helpers. After that the shift buttons follow the player's gear box by its events,
 * with no polling.
 */
#include "ui/gameplay.h"

#include <optional>

#include "host/engine/control_scheme.h"
#include "host/engine/log.h"
#include "host/engine/widgets.h"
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
        // With gears 1 to 6, finishing a shift in 1 disables the down button, in 6 the up button,
        // and in 3 neither. Both are set each time, so leaving an end gear enables its button
        // again.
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
        // Must come before the shift buttons are built, as their constructor dereferences the
        // player to listen to it.
        Assert(Race().player != nullptr, "GamePlay is shown without a race");
        LogPresses(*this, listeners_, "GamePlayLayout");
        countdownWidget_.emplace(*root_->Require("countdown"), tasks_);
        shiftButtonsWidget_.emplace(*root_);

        ControlSchemeManager& schemes = ControlSchemeManager::GetInstance();
        // The scheme is switched before the root is handed over, so that the buttons are set up
        // for this one.
        schemes.ChangeUIControlsScheme("DefaultUIInputScheme");
        schemes.InitUIControlsScheme(root_);
        WriteLog("GamePlayLayout did load");
    }

private:
    // Destroys the helpers in the reverse order of their creation. A later load fills both
    // optionals anew.
    void WillUnload() override {
        shiftButtonsWidget_.reset();
        countdownWidget_.reset();
        WriteLog("GamePlayLayout will unload");
    }

    std::optional<CountdownWidget> countdownWidget_;
    std::optional<ShiftButtonsWidget> shiftButtonsWidget_;
};

// Most entries also name the class that the widget must have. The ids "countdown",
// "shift_down_btn" and "shift_up_btn" are looked up again in this file, so rename them in both
// places.
WidgetNeeds GamePlayNeeds() {
    return {Need<TransformBox>("123/blue_arrow_1"),
            Need<TransformBox>("123/blue_arrow_2"),
            Need<TransformBox>("123/blue_arrow_3"),
            Need<TextLabel>("123/countdown_label"),
            Need<ButtonBox>("acceleration_btn"),
            Need("countdown"),
            Need("countdown/123"),
            Need<TextLabel>("countdown/go"),
            Need<TextLabel>("countdown/start_label"),
            Need<Picture>("countdown/start_line_mov"),
            Need<TransformBox>("countdown_label/.."),
            Need<TextLabel>("gear"),
            Need<ProgressBar>("needle"),
            Need<ButtonBox>("nitro_btn"),
            Need<ProgressBar>("nitro_progress"),
            Need<ProgressBar>("opponent_progress"),
            Need("pause_btn"),
            Need<ProgressBar>("player_progress"),
            Need<TextLabel>("rpm"),
            Need<ButtonBox>("shift_down_btn"),
            Need<TextLabel>("shift_light"),
            Need<ButtonBox>("shift_up_btn"),
            Need<TextLabel>("speed"),
            Need<TextLabel>("speed_unit"),
            Need<TransformBox>("start_label/.."),
            Need<TransformBox>("start_line_mov/.."),
            Need<ProgressBar>("zone_end"),
            Need<ProgressBar>("zone_start")};
}

}  // namespace

void LoadGamePlay() { UI::RegisterLayout<GamePlayLayout>("GamePlay", "dev_ingame_controls/default", GamePlayNeeds()); }

}  // namespace quartermile
