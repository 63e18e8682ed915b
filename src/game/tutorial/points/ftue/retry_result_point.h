#pragma once

#include <string>
#include <string_view>

#include "game/tutorial/lessons/result_point.h"

namespace quartermile {

/// After a lost race, hides the results behind a word of advice and a button that runs the race again.
class RetryResultPoint : public ResultPoint {
public:
    struct Setup {
        /// Registered with `MistakeLayout`.
        std::string_view lossOverlay;
        std::string_view racePoint;
        std::string_view next;
    };

    RetryResultPoint(TutorialManager& owner, std::string id, Setup setup);

protected:
    void OnInit() override { AwaitState<EnteredRaceResultEvent>(); }
    void ProcessRaceResultLayout() override;

    /// Takes back the coins that the lost race paid.
    virtual void OnRestartButtonReleased();

private:
    const Setup setup_;
};

class MistakeLayout final : public TutorialLayout {
public:
    static constexpr const char* kResource = "tutorial/state_9";

    using TutorialLayout::TutorialLayout;

private:
    void PrepareMessages() override { ShowMistake(*root_); }
};

}  // namespace quartermile
