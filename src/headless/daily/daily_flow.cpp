/*
 * Opens the popups for finished daily tasks and for the daily reward, and gives the state machine
 * the actions and conditions that its daily screens use. The constructor registers these and
 * subscribes to LateUpdateEvent; from then on each late update compares day and timer with the
 * last ones and then looks for a popup that is due.
 */
#include "headless/daily/daily_flow.h"

#include <utility>

#include "headless/daily/headless_daily_rewards_manager.h"
#include "headless/daily/headless_daily_task_manager.h"
#include "headless/profile/headless_profile_manager.h"
#include "headless/states/state_machine.h"
#include "host/services/chest_scene_events.h"
#include "host/services/game_session.h"
#include "host/services/tutorial_manager.h"

namespace quartermile {
namespace {

bool IsRewardReady() { return DailyRewardsManager::GetInstance().IsRewardAvailable(); }

void OpenDuePopup() {
    const auto& tasks = Hosted<HeadlessDailyTaskManager>();
    const StateMachine& machine = Hosted<StateMachine>();
    // A queued trigger means that a change of state is already on its way, so the popup waits for
    // a later update and is decided from the state reached by then.
    if (!tasks.MayShowPopUps() || machine.HasQueuedTriggers() || TutorialManager::GetInstance().GetActivePoint())
        return;

    const std::string_view state = machine.GetCurrentState();
    // Finished tasks go before the calendar, and one call emits one trigger at most.
    if (!tasks.GetUnclaimedDailyTasks().empty() && (state == "Lobby" || state == "DailyTasks")) {
        GameLogic::EmitTrigger("to_dailyTaskCollectReward");
    } else if (state == "Lobby" && IsRewardReady()) {
        GameLogic::EmitTrigger("to_dailyCalendar");
    }
}

}  // namespace

DailyFlow::DailyFlow() {
    StateMachine& machine = Hosted<StateMachine>();
    machine.AddAction("markDailyTasksSeen", [] { HostedProfile().SetDailyTasksUpdated(false); });
    machine.AddAction("markDailyChest", [] { Session().blackboard.SetBoolValue(kDailyChestKey, true); });
    machine.AddCondition("dailyRewardIsReady", IsRewardReady);
    machine.AddCondition("dailyChestWasClaimed",
                         [] { return Hosted<HeadlessDailyRewardsManager>().WasChestClaimed(); });

    listeners_.Add<LateUpdateEvent, &DailyFlow::OnLateUpdate>(Hosted<HostEvents>(), this);
}

void DailyFlow::OnLateUpdate() {
    const auto& tasks = Hosted<HeadlessDailyTaskManager>();
    const int seconds = tasks.GetTimeToResetInSeconds();
    const bool renewed = std::exchange(lastDay_, tasks.GetDay()) != tasks.GetDay();
    // With 50000 seconds left, a sleep of 87400 ends in the next day with 49000 left: the day is
    // new, yet the timer fell.
    const bool timerRose = seconds > std::exchange(lastSecondsToReset_, seconds);

    // The screen notices a new set by its timer rising, which after a sleep of a day or more it may not.
    if (renewed && !timerRose && Hosted<StateMachine>().IsIn("DailyTasks")) GameLogic::EmitTrigger("reload_dailyTasks");
    OpenDuePopup();
}

}  // namespace quartermile
