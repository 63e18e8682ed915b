/*
 * Walks a new player through the tutorial. PassPoint chooses its taps by how the active point's id
 * begins, and PlayTo repeats it until the wanted id is active.
 */
#include "support/first_steps_test.h"

#include "console/command_error.h"
#include "console/widget_paths.h"
#include "host/engine/touch_input.h"

namespace quartermile {

void FirstStepsTest::PassPoint() {
    const std::string point = Point();
    if (point.starts_with("StartingPhase")) {
        Play("drive; tap continue_btn");
    } else if (point.starts_with("ShiftingPhase") || point.starts_with("GamePlay")) {
        Play("drive");
    } else if (point.starts_with("RaceResult")) {
        SettleResults();
        // The id was copied before the results settled, so this choice still goes by the point at
        // which the pass began.
        Play(point.starts_with("RaceResultStep4") ? "tap continue_btn" : "tap forward_btn");
    } else if (point.starts_with("Gacha") || point.starts_with("Cards")) {
        Play("tap Sensor; until ChestPrizePopUp; wait 5; tap garage_btn");
    } else if (point.starts_with("Upgrade")) {
        for (const TapTarget& target : ListTapTargets()) {
            if (target.control->GetId() != "upgrade_btn") continue;
            TouchInput::GetInstance().Press(target.control);
            TouchInput::GetInstance().Release(target.control);
        }
        Play("tap redirect_btn");
    } else if (point.starts_with("Career")) {
        if (point.starts_with("CareerStep4")) Play("tap continue_btn");
        const std::string button = IsFreemium() ? "race_btn" : "race_btn_pre";
        // The ordinary race button comes first, and the medium-rank one stands in when it cannot
        // be tapped. In premium without a tappable race_btn_pre, this taps
        // race_medium_rank_btn_pre.
        driver_->Tap(CanTap(button) ? button : IsFreemium() ? "race_medium_rank_btn" : "race_medium_rank_btn_pre");
    } else if (point.starts_with("BikeUnlock")) {
        Play("until NewBikeUnlocked; wait 5; tap dealer_btn");
    } else if (point.starts_with("Garage")) {
        Play("tap buy_soft_btn; tap continue_btn");
    }
}

void FirstStepsTest::PlayTo(std::string_view point) {
    while (Point() != point) {
        const std::string before = Point();
        PassPoint();
        // An unchanged id would loop forever, so it throws. This also catches a point already
        // passed: at the end of the tutorial the id is empty, no branch matches and nothing moves.
        if (Point() == before) throw CommandError("the tutorial is stuck at \"" + before + "\"");
    }
}

void FirstStepsTest::SettleResults() {
    Play("until FinishPopUpCommon; wait 10");
    if (State() == "LevelUp") Play("tap ok_btn");
}

}  // namespace quartermile
