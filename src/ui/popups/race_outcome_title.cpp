/*
 * Announces the outcome of a race with a title and a sound, then moves on to the results without
 * waiting for the player. DidLoad reads the outcome once and derives the title, the sound and the
 * animated widget from it. The sequence runs the animation first and the trigger second, so the
 * results are asked for only after the title has left.
 */
#include "ui/popups/race_outcome_title.h"

#include "host/engine/localizer.h"
#include "host/engine/log.h"
#include "host/engine/sound_player.h"
#include "host/engine/widgets.h"
#include "host/services/game_logic.h"
#include "host/services/race_event.h"
#include "ui/base.h"
#include "ui/widget_animation.h"

namespace quartermile {
namespace {

/// In from the left, a second's rest, and out to the right.
class RaceResultTitleAnimation final : public WidgetAnimationTask {
public:
    // Keys pair seconds with horizontal offsets: -2 at the start, 0 at 0.5, still 0 at 1.5, and 2
    // at 2. The two equal keys make the rest.
    explicit RaceResultTitleAnimation(std::shared_ptr<TransformBox> title)
        : WidgetAnimationTask({{.element = std::move(title), .offsetX = {{0, -2}, {0.5f, 0}, {1.5f, 0}, {2, 2}}}}) {}
};

class TriggerNextScreenTask final : public FrameTask {
    void OnExecute() override {
        // Completing right after the trigger keeps it from being emitted again on the next frame.
        GameLogic::EmitTrigger("to_raceResults");
        Complete();
    }
};

class RaceOutcomeTitle final : public HostingLayout {
public:
    explicit RaceOutcomeTitle(WidgetPtr root) : HostingLayout(std::move(root)) { WriteLog("RaceOutcomeTitle Now!"); }

    void DidLoad() override {
        const bool won = Race().DidPlayerWin();
        // Both titles are set up because the layout holds both; the opposite flags leave exactly
        // one visible.
        const auto win = SetUpTitle("win_label", "STR_YOU_WIN", won);
        const auto lose = SetUpTitle("lose_label", "STR_YOU_LOSE", !won);
        SoundPlayer::GetInstance().Play(won ? "sfx_race_win" : "sfx_race_lose");

        const auto sequence = tasks_.Start<TaskSequence>();
        sequence->Add<RaceResultTitleAnimation>(won ? win : lose);
        sequence->Add<TriggerNextScreenTask>();
        WriteLog("RaceOutcomeTitle did load!");
    }

private:
    void WillUnload() override { WriteLog("RaceOutcomeTitle will unload!"); }

    std::shared_ptr<TransformBox> SetUpTitle(std::string_view id, std::string_view textKey, bool shown) {
        auto title = root_->Require<TransformBox>(id);
        title->Require<TextLabel>("Label")->SetText(Localize(textKey));
        title->SetVisible(shown);
        return title;
    }
};

WidgetNeeds RaceOutcomeTitleNeeds() {
    return {Need<TransformBox>("lose_label"), Need<TextLabel>("lose_label/Label"), Need<TransformBox>("win_label"),
            Need<TextLabel>("win_label/Label")};
}

}  // namespace

void LoadRaceOutcomeTitle() {
    UI::RegisterLayout<RaceOutcomeTitle>("RaceOutcomeTitle", "popups/win_lose", RaceOutcomeTitleNeeds());
}

}  // namespace quartermile
