/*
 * Adds a way to repeat the race to the results screen. A win goes through the base class; a loss
 * hides the results and attaches the advice overlay, whose button leads back to the race point.
 */
#include "game/tutorial/points/ftue/retry_result_point.h"

#include "host/services/player_profile.h"
#include "ui/popups/finish_common.h"

namespace quartermile {

RetryResultPoint::RetryResultPoint(TutorialManager& owner, std::string id, Setup setup)
    : ResultPoint(owner, std::move(id), setup.next), setup_(setup) {}

void RetryResultPoint::ProcessRaceResultLayout() {
    if (playerWon_) return ResultPoint::ProcessRaceResultLayout();

    Screen().RequireChild("v")->SetVisible(false);
    overlay_.Load(setup_.lossOverlay);
    OnceReleased(*overlay_->Require("restart_btn"), [this] { OnRestartButtonReleased(); });
    overlay_.AttachTo(layout_);
}

void RetryResultPoint::OnRestartButtonReleased() {
    // The sum is read from the results popup, so this must run while that layout is still held,
    // ahead of the restart.
    Profile().RemoveSoftCurrency(LayoutCast<FinishPopUpCommon>(layout_)->GetTotalCoinsAmount());
    GameLogic::EmitTrigger("RaceRestart");
    manager.SetActivePoint(setup_.racePoint);
}

}  // namespace quartermile
