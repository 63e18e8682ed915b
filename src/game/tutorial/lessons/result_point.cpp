/*
 * Strips the results screen when its layout arrives and moves on when the forward button is
 * released.
 */
#include "game/tutorial/lessons/result_point.h"

#include "host/services/race_event.h"

namespace quartermile {

ResultPoint::ResultPoint(TutorialManager& owner, std::string id, std::string_view next, PointLog log)
    : ScreenPoint(owner, std::move(id), log), next_(next) {}

void ResultPoint::OnLayoutAttached() {
    // Set before `ProcessRaceResultLayout`, whose overrides may branch on it.
    playerWon_ = Race().DidPlayerWin();
    ProcessRaceResultLayout();
    OnceReleased(*Screen().Require("forward_btn"), [this] { OnContinueButtonReleased(); });
}

void ResultPoint::ProcessRaceResultLayout() {
    Screen().Require("garage_btn")->SetVisible(false);
    // Unlike the garage button this one may be absent, so it is looked up with `Find` and checked.
    if (const WidgetPtr refuelButton = Screen().Find("tearing_default_btn")) refuelButton->SetEnabled(false);
}

// A bad start takes precedence; without one the shift is blamed, whatever else happened in the
// race.
void ShowMistake(const Widget& root) {
    const bool hadBadStart = Race().playerRaceInfo.hadBadStart;
    root.Require("bad_start")->SetVisible(hadBadStart);
    root.Require("bad_shift")->SetVisible(!hadBadStart);
}

}  // namespace quartermile
