/*
 * Builds the two parts of the results screen's entry: a sequence of widget animations and a
 * separate queue of timed sounds. Each animation step counts its frames from its own start, while
 * the sounds count from the start of the whole entry. The two are linked by their numbers alone,
 * so a change to a step's length calls for new sound times. The skip flag is shared by the
 * animation steps and can be set while they run.
 */
#include "ui/popups/finish_animation.h"

#include <string_view>
#include <vector>

#include "host/engine/frame_clock.h"
#include "host/engine/log.h"
#include "host/engine/sound_player.h"
#include "host/services/game_logic.h"

namespace quartermile {
namespace {

using Step = std::vector<WidgetAnimation>;

// Used both for the length of a coin step and for the gap between row sounds, which keeps the two
// in step.
constexpr float kRowPartFrames = 6;
constexpr float kSoundsLength = 6;

std::shared_ptr<TransformBox> BoxIn(const Widget& parent, std::string_view id) {
    return parent.Require<TransformBox>(id);
}

/// Shrinks into place while it fades in.
WidgetAnimation PopIn(std::shared_ptr<TransformBox> element, float startFrame) {
    const float start = Frames(startFrame);
    const float end = Frames(startFrame + 6);
    return {.element = std::move(element), .opacity = {{start, 0}, {end, 1}}, .scale = {{start, 1.5f}, {end, 1}}};
}

Step HeaderAndBottom(const Widget& root) {
    // The movement ends at frame 7; the extra key at 16 holds the place, so that the next step
    // begins at 16.
    return {{.element = BoxIn(root, "top"), .offsetY = {{0, -1}, {Frames(7), 0}, {Frames(16), 0}}},
            {.element = BoxIn(root, "bottom"), .offsetY = {{0, 1}, {Frames(7), 0}, {Frames(16), 0}}}};
}

Step PlayersInfo(const Widget& players, bool playerWon) {
    // The order depends on who won: the winner's block slides in during frames 0 to 13 and the
    // loser's during 13 to 28. Their times pop in at 13 and 32, so the step ends at 32 + 6 = 38.
    const auto winner = BoxIn(players, playerWon ? "player_info" : "rival_info");
    const auto loser = BoxIn(players, playerWon ? "rival_info" : "player_info");
    return {{.element = winner, .offsetX = {{0, -1.5f}, {Frames(13), 0}}},
            {.element = loser, .offsetX = {{Frames(13), -2}, {Frames(28), 0}}},
            PopIn(BoxIn(*winner, "player_time_container"), 13),
            PopIn(BoxIn(*loser, "player_time_container"), 32)};
}

Step RightPanelAppearance(std::shared_ptr<TransformBox> panel) {
    return {{.element = std::move(panel), .offsetX = {{Frames(13), 1.2f}, {Frames(24), 0}}}};
}

Step CoinsAppearance(std::shared_ptr<TransformBox> rowPart) {
    constexpr float kEnd = Frames(kRowPartFrames);
    return {{.element = std::move(rowPart),
             .opacity = {{0, 0}, {kEnd, 1}},
             .scale = {{0, 1}, {kEnd, 1}},
             .offsetY = {{0, 6}, {kEnd, 0}}}};
}

struct SoundMark {
    float time;
    std::string_view soundId;
};

/// Plays each mark when it is due; those beyond its length are never heard.
class SoundsQueueTask final : public FrameTask {
public:
    /// The marks are in the order of their times.
    explicit SoundsQueueTask(std::vector<SoundMark> marks) : marks_(std::move(marks)) {}

private:
    void OnExecute() override {
        elapsed_ += FrameTime();
        // A slow frame can make several marks due, and the loop then plays them all. It stops at
        // the first mark that is not due, which is why the marks must be sorted.
        for (; played_ < marks_.size() && marks_[played_].time <= elapsed_; ++played_) {
            SoundPlayer::GetInstance().Play(marks_[played_].soundId);
        }
        if (elapsed_ >= kSoundsLength) Complete();
    }

    std::vector<SoundMark> marks_;
    std::size_t played_ = 0;
    float elapsed_ = 0;
};

}  // namespace

TaskPtr MakeFinishAnimation(const Widget& root, const FinishAnimationSetup& setup) {
    const auto sequence = std::make_shared<TaskSequence>();
    const auto add = [&](Step step) { sequence->Add<WidgetAnimationTask>(std::move(step), setup.skip); };

    add(HeaderAndBottom(root));
    add(PlayersInfo(*root.Require("players_info"), setup.playerWon));

    const auto rightPanel = BoxIn(root, "right_info");
    const auto coinsTotal = BoxIn(*rightPanel->Require("total")->GetParent(), "coins_total_container");
    // Hidden while the sequence is being built, because its `PopIn` comes several steps later and
    // the total would be visible until then.
    coinsTotal->SetAlpha(0);
    if (setup.isTestRide) {
        rightPanel->SetVisible(false);
    } else {
        add(RightPanelAppearance(rightPanel));
        add({PopIn(coinsTotal, 5)});

        const WidgetPtr grid = rightPanel->Require("coins_params_grid");
        WriteLog("%d", grid->GetChildCount());
        // The rows are read now, not when the sequence runs, so a row added afterwards would get
        // no step.
        for (const WidgetPtr& row : grid->GetChildren()) {
            add(CoinsAppearance(BoxIn(*row, "coins_parameter_container")));
            add(CoinsAppearance(BoxIn(*row, "coins_quantity_container")));
        }
    }

    if (setup.levelRaised) sequence->Add<CallTask>([] { GameLogic::EmitTrigger("to_GS_Popup_PrestigeLevelUp"); });
    // The sensor is captured by its pointer, since the reference `root` may no longer be valid
    // when the call runs.
    sequence->Add<CallTask>([sensor = root.Require("touch_sensor")] { sensor->SetEnabled(false); });
    return sequence;
}

TaskPtr MakeFinishSounds(int rowCount) {
    // These follow from the step lengths: 16 for the header, 16 + 13 = 29 for the loser, 16 + 38 +
    // 13 = 67 for the panel, and 16 + 38 + 24 + 5 = 83 for the total.
    std::vector<SoundMark> marks{{Frames(16), "sfx_ui_winner_slide_appear"},
                                 {Frames(29), "sfx_ui_loser_slide_appear"},
                                 {Frames(67), "sfx_ui_race_rewards_window"},
                                 {Frames(83), "sfx_ui_total"}};
    // Two sounds for each row, one for each of its parts. The total's step ends at 89 and a part
    // takes 6 frames, so two rows sound at 95, 101, 107 and 113, as each part arrives.
    for (int rowPart = 0; rowPart < 2 * rowCount; ++rowPart) {
        marks.push_back({Frames(95 + kRowPartFrames * static_cast<float>(rowPart)), "sfx_ui_rewards_summary"});
    }
    return std::make_shared<SoundsQueueTask>(std::move(marks));
}

}  // namespace quartermile
