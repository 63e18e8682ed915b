#pragma once

#include <optional>
#include <string_view>

#include "headless/race/instruments.h"
#include "host/engine/events.h"

namespace quartermile {

/// Leads the state machine through a race: the intro, the action phase with its instruments, the outcome.
class RaceFlow final : private EventReceiver {
public:
    RaceFlow();

private:
    /// A move that the race makes by itself after a while. It counts real time, which slow motion does not stretch.
    struct TimedTrigger {
        std::string_view name;
        float secondsLeft;
    };

    void EnterPrerace();
    void BeginActionPhase();
    void LeavePhase();
    void OnSimulate();
    void ShowInstruments();

    std::optional<TimedTrigger> nextTrigger_;
    std::optional<Instruments> instruments_;
};

}  // namespace quartermile
