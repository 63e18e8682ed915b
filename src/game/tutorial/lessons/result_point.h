#pragma once

#include <string>
#include <string_view>

#include "game/tutorial/screen_point.h"

namespace quartermile {

/// Keeps the race results from leading anywhere but on, and hands over on CONTINUE.
class ResultPoint : public ScreenPoint {
public:
    ResultPoint(TutorialManager& owner, std::string id, std::string_view next, PointLog log = {});

protected:
    void OnInit() override { AwaitState<EnteredRaceResultEvent>(Entries::Every); }
    void OnLayoutAttached() override;
    void OnDestroy() override { overlay_.Remove(); }

    /// Takes away the ways to the garage and to refuelling.
    virtual void ProcessRaceResultLayout();
    virtual void OnContinueButtonReleased() { manager.SetActivePoint(next_); }

    bool playerWon_ = false;

private:
    const std::string_view next_;
};

/// Of "bad_start" and "bad_shift" below `root`, shows the one that explains the race just lost.
void ShowMistake(const Widget& root);

}  // namespace quartermile
