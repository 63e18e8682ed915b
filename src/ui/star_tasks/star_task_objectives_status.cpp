/*
 * Shows the popup that closes a star-task race: a mark for each objective line, then the verdict.
 * The layout takes the task from the session when it is constructed and fills its widgets in
 * DidLoad. It then builds the whole animation in advance on a Timeline, where every step begins at
 * the moment the one before it left off, and hands the result to a single task.
 */
#include "ui/star_tasks/star_task_objectives_status.h"

#include "host/engine/assertion.h"
#include "host/engine/log.h"
#include "host/engine/widgets.h"
#include "host/services/game_session.h"
#include "host/services/race_event.h"
#include "host/services/sprites_storage.h"
#include "ui/base.h"
#include "ui/star_tasks/objectives_widget.h"
#include "ui/widget_animation.h"

namespace quartermile {
namespace {

using Element = std::shared_ptr<TransformBox>;

/// The popup's steps, laid one after another on one time line. Lengths are in frames.
class Timeline {
public:
    // Moves the cursor without adding anything, and returns the timeline so that a pause and the
    // step after it read as one line.
    Timeline& Wait(float frames) {
        now_ += frames;
        return *this;
    }

    void SlideIn(Element element, float fromOffset, float frames) {
        // The ramp is made before Wait moves the cursor, since it starts at the current frame; the
        // other steps keep the same order. After Wait(10), a slide from 7 over 8 frames runs from
        // frame 10 to 18 and leaves the cursor at 18.
        animations.push_back({.element = std::move(element), .offsetY = Ramp(fromOffset, 0, frames)});
        Wait(frames);
    }

    void PopIn(Element element, float frames) {
        animations.push_back(
            {.element = std::move(element), .opacity = Ramp(0, 1, frames), .scale = Ramp(2, 1, frames)});
        Wait(frames);
    }

    void FadeIn(Element element, float toOpacity, float frames) {
        animations.push_back({.element = std::move(element), .opacity = Ramp(0, toOpacity, frames)});
        Wait(frames);
    }

    std::vector<WidgetAnimation> animations;

private:
    KeyframeCurve Ramp(float from, float to, float frames) const {
        return {{Frames(now_), from}, {Frames(now_ + frames), to}};
    }

    float now_ = 0;
};

void FillObjectiveWidget(const Widget& widget, const ObjectiveLine& line) {
    // A line without an objective is the one that asks for a win, so the race itself answers for
    // it.
    const bool completed = line.objective ? line.objective->IsCompleted() : Race().DidPlayerWin();
    widget.Require<TextLabel>("obj_text")->SetText(line.text);
    widget.Require<Picture>("Movie")->SetSprite(
        Sprites().GetSprite(completed ? "Sprites/ui_0/mov_icon_mark_green" : "Sprites/ui_0/mov_icon_mark_red"));
}

class StarTaskObjectivesStatusLayout final : public ScreenLayout {
public:
    explicit StarTaskObjectivesStatusLayout(WidgetPtr root) : ScreenLayout(std::move(root)) {
        Assert(task_ != nullptr, "no star task was raced");
        WriteLog("StarTaskObjectivesStatusLayout here!");
    }

    void DidLoad() override {
        // The list comes first because the animation needs the line widgets that remain after an
        // unused one is removed.
        const std::vector<Element> lines = InitObjectivesList(*root_->Require("objectives"));
        InitRaceResult(*root_->Require("result"));
        StartAnimation(lines);
        WriteLog("StarTaskObjectivesStatusLayout did load");
    }

private:
    void WillUnload() override { WriteLog("StarTaskObjectivesStatusLayout will unload"); }

    /// Answers with the widgets of the lines that are in use.
    std::vector<Element> InitObjectivesList(const Widget& objectives) const {
        const std::vector<ObjectiveLine> lines = ListObjectiveLines(task_->GetObjectives());
        std::vector widgets{objectives.Require<TransformBox>("line_1"), objectives.Require<TransformBox>("line_2")};
        if (lines.size() == 1) {
            // Dropped from both the popup and the vector, so widgets and lines keep the same
            // length for the loop below and no step is made for the missing line.
            widgets.back()->RemoveFromParent();
            widgets.pop_back();
        }
        for (std::size_t index = 0; index < lines.size(); ++index) FillObjectiveWidget(*widgets[index], lines[index]);
        return widgets;
    }

    void InitRaceResult(const Widget& result) const {
        // A win with an unmet objective still fails, and so does a met objective without a win.
        const bool passed = task_->IsCompleted() && Race().DidPlayerWin();
        result.Require("passed")->SetVisible(passed);
        result.Require("failed")->SetVisible(!passed);
    }

    void StartAnimation(const std::vector<Element>& lines) {
        Timeline timeline;
        // With two lines the header slides in over frames 10 to 18, the lines over 22 to 30 and 34
        // to 42, and the marks pop in over 54 to 60 and 66 to 72. Then come the shadow at 90, the
        // verdict at 104 and the button from 114 to 124. With one line everything after it moves
        // up, and the button ends at 100.
        timeline.Wait(10).SlideIn(root_->Require<TransformBox>("header"), 7, 8);
        for (const Element& line : lines) timeline.Wait(4).SlideIn(line, 7, 8);
        for (const Element& line : lines) {
            // The first mark waits 12 frames, so the lines can be read before the marks begin; a
            // second one follows after 6.
            timeline.Wait(line == lines.front() ? 12 : 6).PopIn(line->Require<TransformBox>("done"), 6);
        }
        timeline.Wait(18).FadeIn(root_->Require<TransformBox>("shadow_tr"), 0.75f, 8);
        timeline.Wait(6).PopIn(root_->Require<TransformBox>("result_tr"), 4);
        timeline.Wait(6).SlideIn(root_->Require<TransformBox>("button_tr"), 2, 10);
        // The animations are moved out, so the timeline is finished with after this call.
        tasks_.Start<WidgetAnimationTask>(std::move(timeline.animations));
    }

    const StarTaskPtr task_ = Session().currentStarTask;
};

// Names widgets that the layout above looks up, with the types it asks for, so a renamed or
// retyped part has to change in both places. The parts inside a line are listed through line_1.
WidgetNeeds StarTaskObjectivesStatusNeeds() {
    return {Need<TransformBox>("button_tr"),
            Need<TransformBox>("header"),
            Need<Picture>("line_1/Movie"),
            Need<TransformBox>("line_1/done"),
            Need<TextLabel>("line_1/obj_text"),
            Need("objectives"),
            Need<TransformBox>("objectives/line_1"),
            Need<TransformBox>("objectives/line_2"),
            Need("result"),
            Need("result/failed"),
            Need("result/passed"),
            Need<TransformBox>("result_tr"),
            Need<TransformBox>("shadow_tr")};
}

}  // namespace

// No task is passed at registration. The layout reads the session's current one when it is
// constructed, so that must be set before the popup is created.
void LoadStarTaskObjectivesStatus() {
    UI::RegisterLayout<StarTaskObjectivesStatusLayout>("StarTaskObjectivesStatus", "popups/star_task_finish",
                                                       StarTaskObjectivesStatusNeeds());
}

}  // namespace quartermile
