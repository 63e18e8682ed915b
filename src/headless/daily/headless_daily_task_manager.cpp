/*
 * Keeps one set of daily tasks per day, forwards game events to them while enabled, and credits a
 * task's reward when it is completed. The live tasks are in tasks_, and savings_ mirrors them in
 * the form that is saved. Every new set, drawn or restored, goes through Adopt, which keeps
 * subscriptions and savings in step. Tasks can be made only once the generator has its factories,
 * so a save loaded earlier waits in savings_ until OnGameStarting.
 */
#include "headless/daily/headless_daily_task_manager.h"

#include <nlohmann/json.hpp>

#include "headless/content/content_folder.h"
#include "headless/content/item_json.h"
#include "headless/daily/days.h"
#include "headless/profile/headless_profile_manager.h"
#include "headless/rewards/credit_reward.h"
#include "host/engine/project_database.h"
#include "host/services/gasoline_manager.h"

namespace quartermile {
namespace {

const ScriptDailyTaskGenerator& Generator() { return ScriptDailyTaskGenerator::GetInstance(); }

void CheckDefinition(const DataReader& task) {
    CheckLabelKey(task["Name"]);
    CheckLabelKey(task["Description"]);
    task["NeededExecutionCount_StartValue"].Int();
    task["NeededExecutionCount_Step"].Float();
    task["NeededExecutionCount_Limit"].Int();
    // The reward of a combo task is not checked here; the other slots must name one that pays soft
    // or hard currency.
    if (task["Slot"].Named<DailyTaskSlot>(kDailyTaskSlotNames) == DailyTaskSlot::Combo) return;

    const DataReader path = task["Reward"];
    const Reward::Type type = GetReward(*ProjectDatabase::GetInstance().FindEntityByPath(path.String())).type;
    if (type != Reward::Type::SoftCurrency && type != Reward::Type::HardCurrency) {
        path.Fail("expected a reward of soft or hard currency");
    }
}

DailyTaskSaving ReadSaving(const DataReader& data) {
    // Read first, as it is the upper bound of the count: a task that needs 5 executions cannot
    // have been saved with 6.
    const int needed = data["needed"].Int();
    return {data["id"].String(), ReadReward(data["reward"]), needed,
            RewardingTaskState{data["count"].Int(0, needed), data["completed"].Bool()}};
}

Json ToJson(const DailyTaskSaving& saving) {
    return {{"id", saving.id},
            {"reward", ToJson(saving.reward)},
            {"needed", saving.neededExecutionCount},
            {"count", saving.state.executionCount},
            {"completed", saving.state.completed}};
}

}  // namespace

HeadlessDailyTaskManager::HeadlessDailyTaskManager(const ContentFolder& content) {
    for (const auto& [path, entity] : content.Read("data/definitions/daily_tasks.json").Members()) {
        if (path.starts_with("/daily_tasks/")) CheckDefinition(entity);
    }
    Hosted<SaveManager>().Add("dailyTasks", *this);
    listeners_.Add<GameStartingEvent, &HeadlessDailyTaskManager::OnGameStarting>(Hosted<HostEvents>(), this);
    listeners_.Add<ClockTickedEvent, &HeadlessDailyTaskManager::RenewIfDue>(Hosted<HostEvents>(), this);
}

HeadlessDailyTaskManager::~HeadlessDailyTaskManager() { SetEnabled(false); }

// Before the first set there is no day yet, and the time left today is given instead.
int HeadlessDailyTaskManager::GetTimeToResetInSeconds() const { return SecondsToEndOf(day_.value_or(Today())); }

std::string HeadlessDailyTaskManager::GetTimeToResetAsText() const {
    return TimeSpan{GetTimeToResetInSeconds()}.ToString();
}

void HeadlessDailyTaskManager::Reset() {
    day_.reset();
    savings_ = {};
    unclaimed_.clear();
    if (kindsAreLoaded_) Draw();
}

void HeadlessDailyTaskManager::Load(const DataReader& data) {
    const std::optional<DataReader> day = data.Find("day");
    // A save without a day was made before any set was drawn, so there is nothing to take over.
    if (!day) return;

    day_ = day->Int();
    savings_ = {};
    for (const DailyTaskSlot slot : kDailyTaskSlots) {
        if (const auto task = data.Find(NameOf(slot, kDailyTaskSlotNames))) savings_[slot] = ReadSaving(*task);
    }
    if (kindsAreLoaded_) Adopt(Generator().Restore(savings_));
}

Json HeadlessDailyTaskManager::Save() const {
    Json data = Json::object();
    if (day_) data["day"] = *day_;
    for (const DailyTaskSlot slot : kDailyTaskSlots) {
        if (savings_[slot]) data[NameOf(slot, kDailyTaskSlotNames)] = ToJson(*savings_[slot]);
    }
    return data;
}

void HeadlessDailyTaskManager::OnGameStarting() {
    kindsAreLoaded_ = Generator().HasFactories();
    // Restoring comes before renewing, even if the set is out of date, because Draw hands the
    // previous tasks to the generator. Without factories savings_ stays as loaded, and Save writes
    // it back unchanged.
    if (kindsAreLoaded_) Adopt(Generator().Restore(savings_));
    RenewIfDue();
}

/// A clock that was set back brings no new set until it has caught up.
void HeadlessDailyTaskManager::RenewIfDue() {
    // A set drawn on day 20000 stays for all of that day and is replaced from day 20001 on;
    // without a day a set is drawn at once.
    if (!kindsAreLoaded_ || (day_ && *day_ >= Today())) return;
    Draw();
    HostedProfile().SetDailyTasksUpdated(true);
    Hosted<SaveManager>().MarkChanged();
}

void HeadlessDailyTaskManager::Draw() {
    day_ = Today();
    // Adopt records only the slots that have a task, so without this a slot left empty would keep
    // the saving of the old set.
    savings_ = {};
    Adopt(Generator().Generate(tasks_));
}

void HeadlessDailyTaskManager::Adopt(DailyTaskSet tasks) {
    // The old tasks must be unsubscribed while tasks_ still holds them, or they would go on
    // receiving events. The new ones are subscribed last, when onChanged is set and no change can
    // be missed.
    if (enabled_) Unsubscribe();
    tasks_ = std::move(tasks);
    for (const DailyTaskSlot slot : kDailyTaskSlots) {
        if (!tasks_[slot]) continue;
        Record(slot);
        tasks_[slot]->onChanged = [this, slot] { OnTaskChanged(slot); };
    }
    if (enabled_) Subscribe();
}

void HeadlessDailyTaskManager::SetEnabled(bool enabled) {
    // A call that changes nothing returns here, so no task is subscribed twice.
    if (std::exchange(enabled_, enabled) == enabled) return;
    if (enabled) {
        Subscribe();
    } else {
        Unsubscribe();
    }
}

void HeadlessDailyTaskManager::Subscribe() {
    for (const auto& task : tasks_) {
        if (task) task->Subscribe(events_);
    }
}

void HeadlessDailyTaskManager::Unsubscribe() {
    for (const auto& task : tasks_) {
        if (task) task->Unsubscribe(events_);
    }
}

void HeadlessDailyTaskManager::Record(DailyTaskSlot slot) {
    const DailyTask& task = *tasks_[slot];
    savings_[slot] = {task.id, task.reward, task.neededExecutionCount, {task.GetExecutionCount(), task.IsCompleted()}};
}

/// A completed task never changes again, so it gets here as completed once.
void HeadlessDailyTaskManager::OnTaskChanged(DailyTaskSlot slot) {
    // Shares ownership of the task, which stays valid to the end of the method even if tasks_ gets
    // a new set in the meantime.
    const std::shared_ptr<const DailyTask> task = tasks_[slot];
    Record(slot);
    Hosted<SaveManager>().MarkChanged();

    if (task->IsCompleted()) {
        // The reward is credited right here, without waiting for the player; the entry in
        // unclaimed_ is what lets DailyFlow open the collecting popup.
        unclaimed_.push_back(task);
        HostedProfile().SetDailyTasksUpdated(true);
        CreditReward(task->reward);
    }
    // Comes last, so that listeners find the saving, the list and the credited reward up to date.
    events_.Dispatch(DailyTaskUpdatedEvent{task->id, task->IsCompleted()});
}

}  // namespace quartermile
