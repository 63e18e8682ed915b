#pragma once

#include <memory>

#include "host/engine/events.h"
#include "host/engine/tasks.h"
#include "host/engine/widgets/displays.h"
#include "host/services/race_event.h"

namespace quartermile {

/// Shows the start countdown and how good the player's launch was.
class CountdownWidget final : public EventReceiver {
public:
    /// Its animations run in `tasks`, and so end with the screen that owns them.
    CountdownWidget(const Widget& container, TaskGroup& tasks);

private:
    void OnCountdownStateChanged(const CountdownStateChangedEvent& event);
    void OnCountdownTicked(const CountdownTickedEvent& event);
    void OnShift(const GearBoxShiftBeginEvent& event);

    TaskGroup& tasks_;
    WidgetPtr countdownLine_;
    std::shared_ptr<TextLabel> go_;
    std::shared_ptr<Picture> startArrow_;
    std::shared_ptr<TextLabel> startLabel_;
};

}  // namespace quartermile
