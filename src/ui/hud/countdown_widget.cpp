/*
 * Plays the start countdown on the HUD: digits with sweeping arrows, then the GO label, and a
 * verdict on the launch shift. The constructor hides every animated part and subscribes to the
 * race's countdown and to the player. From then on each event handler starts a task in the shared
 * task group, and the task drives opacity, offset or visibility. When the countdown reports that
 * it has finished, all the subscriptions are dropped together.
 */
#include "ui/hud/countdown_widget.h"

#include <array>
#include <string>
#include <vector>

#include "host/engine/localizer.h"
#include "ui/timed_task.h"
#include "ui/widget_animation.h"

namespace quartermile {
namespace {

// The tick that shows GO. Earlier ticks show the difference, so seconds 0, 1 and 2 give the digits
// 3, 2 and 1.
constexpr int kGoSecond = 3;

/// The arrows meet at the centre; their different offsets give them different speeds.
struct ArrowSweep {
    std::string_view id;
    // Horizontal offsets at the start and the end of the sweep. In equal times the first arrow
    // covers 1.45 on the way in and 0.95 on the way out, and the third the reverse.
    float from;
    float to;
};

constexpr std::array<ArrowSweep, 3> kArrowSweeps{{
    {"blue_arrow_1", -1.5f, 1.0f},
    {"blue_arrow_2", -1.25f, 1.25f},
    {"blue_arrow_3", -1.0f, 1.5f},
}};

struct LaunchFeedback {
    std::string_view text;
    ColorArgb tint;
};

LaunchFeedback FeedbackFor(GearBox::ShiftQuality quality) {
    // The components run alpha first, so {1, 0, 1, 0} is opaque green.
    constexpr ColorArgb kGreen{1, 0, 1, 0};
    constexpr ColorArgb kBlack{1, 0, 0, 0};
    constexpr ColorArgb kRed{1, 1, 0, 0};
    switch (quality) {
        case GearBox::ShiftQuality::Perfect: return {"$STR_START_SHIFT_PERFECT", kGreen};
        case GearBox::ShiftQuality::Good: return {"$STR_START_SHIFT_GOOD", kBlack};
        case GearBox::ShiftQuality::Late: return {"$STR_START_SHIFT_LATE", kRed};
        // Any quality not named above is reported as an early shift.
        default: return {"$STR_START_SHIFT_EARLY", kRed};
    }
}

// Opacity and offset are animated on the box around a widget, not on the widget itself, so the
// widget's direct parent must be a `TransformBox`.
std::shared_ptr<TransformBox> BoxAround(const Widget& widget) { return Widget::Cast<TransformBox>(widget.GetParent()); }

class DigitsAnimationTask final : public WidgetAnimationTask {
public:
    // The animations go to the base class before this object's own part exists, which is why
    // `Animate` is static and works only from its argument.
    DigitsAnimationTask(const Widget& countdownLine, int second) : WidgetAnimationTask(Animate(countdownLine)) {
        countdownLine.Require<TextLabel>("countdown_label")->SetPlainText(std::to_string(kGoSecond - second));
    }

private:
    static std::vector<WidgetAnimation> Animate(const Widget& countdownLine) {
        // The digit appears before the arrows and fades after them. The repeated 0 at frame 30
        // stretches the track past the end of the fade.
        std::vector<WidgetAnimation> animations{
            {.element = BoxAround(*countdownLine.Require("countdown_label")),
             .opacity = {{Frames(3), 0}, {Frames(8), 1}, {Frames(22), 1}, {Frames(27), 0}, {Frames(30), 0}}}};
        // The arrows share their timing and a slow drift from -0.05 to 0.05 around the centre.
        // Only the outer offsets come from the table.
        for (const auto& [id, from, to] : kArrowSweeps) {
            animations.push_back(
                {.element = countdownLine.Require<TransformBox>(id),
                 .opacity = {{Frames(5), 0}, {Frames(10), 1}, {Frames(20), 1}, {Frames(25), 0}},
                 .offsetX = {{Frames(5), from}, {Frames(10), -0.05f}, {Frames(20), 0.05f}, {Frames(25), to}}});
        }
        return animations;
    }
};

// Shows the label as soon as the task is made and hides it once the full duration is reached, with
// no fade between.
class GoAnimationTask final : public TimedTask {
public:
    explicit GoAnimationTask(WidgetPtr label) : TimedTask(kDuration), label_(std::move(label)) {
        label_->SetVisible(true);
    }

private:
    static constexpr float kDuration = 1.5f;

    void ShowAt(float time) override {
        if (time >= kDuration) label_->SetVisible(false);
    }

    WidgetPtr label_;
};

// Fades the verdict in and out while its arrow sweeps through. The arrow leads the label slightly
// at both ends.
class StartQualityAnimationTask final : public WidgetAnimationTask {
public:
    StartQualityAnimationTask(std::shared_ptr<TransformBox> arrow, std::shared_ptr<TransformBox> label)
        : WidgetAnimationTask({
              {.element = std::move(label),
               .opacity = {{Frames(12), 0}, {Frames(18), 1}, {Frames(36), 1}, {Frames(42), 0}}},
              {.element = std::move(arrow),
               .opacity = {{Frames(9), 0}, {Frames(14), 1}, {Frames(33), 1}, {Frames(40), 0}},
               .offsetX = {{Frames(9), -1}, {Frames(14), -0.05f}, {Frames(33), 0.05f}, {Frames(40), 1}}},
          }) {}
};

}  // namespace

CountdownWidget::CountdownWidget(const Widget& container, TaskGroup& tasks)
    : tasks_(tasks),
      countdownLine_(container.Require("123")),
      go_(container.Require<TextLabel>("go")),
      startArrow_(container.Require<Picture>("start_line_mov")),
      startLabel_(container.Require<TextLabel>("start_label")) {
    go_->SetText(Localize("STR_GO"));
    go_->SetVisible(false);

    // The first animation keys lie some frames after the start, so everything is made transparent
    // here to keep it out of sight until its task runs.
    for (const ArrowSweep& arrow : kArrowSweeps) countdownLine_->Require(arrow.id)->SetAlpha(0);
    // The parent is cleared because it is the box that the digit animation fades. Alpha set on the
    // label itself would never be raised again.
    countdownLine_->Require("countdown_label")->GetParent()->SetAlpha(0);
    startArrow_->GetParent()->SetAlpha(0);
    startLabel_->GetParent()->SetAlpha(0);

    listeners_.Add<&CountdownWidget::OnCountdownStateChanged>(*Race().countdown, this);
    listeners_.Add<&CountdownWidget::OnCountdownTicked>(*Race().countdown, this);
    listeners_.Add<&CountdownWidget::OnShift>(*Race().player, this);
}

void CountdownWidget::OnCountdownStateChanged(const CountdownStateChangedEvent& event) {
    // This ends the shift subscription as well, so a launch gets its verdict only if its event
    // comes before this state.
    if (event.state == CountdownState::Finished) listeners_.Clear();
}

void CountdownWidget::OnCountdownTicked(const CountdownTickedEvent& event) {
    // Ticks after the GO second match neither branch and are ignored.
    if (event.second < kGoSecond) {
        tasks_.Start<DigitsAnimationTask>(*countdownLine_, event.second);
    } else if (event.second == kGoSecond) {
        tasks_.Start<GoAnimationTask>(go_);
    }
}

void CountdownWidget::OnShift(const GearBoxShiftBeginEvent& event) {
    // Later gear changes raise the same event, and only the launch is judged here.
    if (!event.IsLaunch()) return;

    const LaunchFeedback feedback = FeedbackFor(event.quality);
    startLabel_->SetText(feedback.text);
    // The sprite is read, recoloured and set again, so the rest of it stays as the layout defined
    // it.
    Sprite arrow = startArrow_->GetSprite();
    arrow.color = feedback.tint;
    startArrow_->SetSprite(std::move(arrow));
    tasks_.Start<StartQualityAnimationTask>(BoxAround(*startArrow_), BoxAround(*startLabel_));
}

}  // namespace quartermile
