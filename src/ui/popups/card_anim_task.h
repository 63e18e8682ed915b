#pragma once

#include <functional>
#include <memory>

#include "host/engine/widgets.h"
#include "ui/timed_task.h"

namespace quartermile {

namespace UI {
class UpgradeCardWidget;
}

/// Reveals one card of a prize line: it joins the line unseen, under its particle, and then fades in.
/// However the task ends, and even if it never started, it leaves the card in the line, opaque and subscribed.
class CardAnimTask final : public TimedTask {
public:
    struct Parts {
        /// What goes into the line.
        WidgetPtr marginBox;
        /// Wraps the tile inside the margin box.
        std::shared_ptr<TransformBox> transformBox;
        WidgetPtr line;
        std::shared_ptr<ScrollBox> scroll;
        /// May be null.
        WidgetPtr particle;
        std::shared_ptr<UI::UpgradeCardWidget> tile;
    };

    explicit CardAnimTask(Parts parts);

private:
    void OnStart() override;
    void ShowAt(float time) override;
    void OnFinish() override;
    void OnAbort() override { OnFinish(); }

    void JoinLine();
    void ShowParticle(bool shown) const;

    Parts parts_;
    bool started_ = false;
};

/// Calls back once the watched sequence is finished. Aborting the watch drops the call.
class CardAnimTasksStateWatch final : public FrameTask {
public:
    CardAnimTasksStateWatch(std::shared_ptr<const TaskSequence> watched, std::function<void()> callback)
        : watched_(std::move(watched)), callback_(std::move(callback)) {}

private:
    void OnExecute() override;
    void OnFinish() override { callback_(); }

    std::shared_ptr<const TaskSequence> watched_;
    std::function<void()> callback_;
};

}  // namespace quartermile
