#pragma once

#include <optional>

#include "headless/host_events.h"

namespace quartermile {

/// The navigation around daily tasks and rewards that no screen asks for. Its popups wait for the lobby or the
/// daily-task screen, so they never come between a race and its prizes, or into a purchase.
class DailyFlow final : private EventReceiver {
public:
    DailyFlow();

private:
    void OnLateUpdate();

    std::optional<int> lastDay_;
    int lastSecondsToReset_ = 0;
};

}  // namespace quartermile
