#pragma once

#include <string>
#include <vector>

#include "host/services/daily_task_manager.h"
#include "support/payout_test.h"

namespace quartermile {

/// A freemium game whose daily tasks count.
class DailyTest : public PayoutTest {
protected:
    DailyTest() { countsDailyTasks_ = true; }
    void SetUp() override { Start(); }

    /// Replaces today's set by these tasks, in slot order, as a save would.
    static void Deal(const std::vector<DailyTaskSaving>& tasks);
    /// The task of a slot that is not empty.
    static const DailyTask& Task(DailyTaskSlot slot);
    /// Sleeps for a day and runs a frame.
    void NextDay() { Play("outside time 86400; wait 0.02"); }
};

inline Reward Gold(int amount) { return {.type = Reward::Type::HardCurrency, .currencyAmount = amount}; }

}  // namespace quartermile
