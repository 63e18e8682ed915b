#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/engine/enum_array.h"
#include "host/engine/host.h"
#include "host/services/reward.h"
#include "host/services/reward_subscriber.h"

namespace quartermile {

enum class DailyTaskSlot { Career, Metagame, Multiplayer, Combo };

inline constexpr std::array kDailyTaskSlots{DailyTaskSlot::Career, DailyTaskSlot::Metagame, DailyTaskSlot::Multiplayer,
                                            DailyTaskSlot::Combo};
inline constexpr std::array<std::string_view, 4> kDailyTaskSlotNames{"Career", "Metagame", "Multiplayer", "Combo"};

template <class T>
using PerDailyTaskSlot = EnumArray<DailyTaskSlot, kDailyTaskSlots.size(), T>;

/// What is saved of a task.
struct DailyTaskSaving {
    std::string id;
    Reward reward;
    int neededExecutionCount = 0;
    RewardingTaskState state;
};

/// Something to do today. Its count stops at the needed one, and once it is there nothing changes it.
class DailyTask : public RewardSubscriber {
public:
    DailyTask(std::string id, std::string name, std::string description, Reward reward, int neededExecutionCount,
              RewardingTaskState state);

    void ExecuteOnce() { ExecuteNTimes(1); }
    void ExecuteNTimes(int times);
    void ResetExecutionCount();

    int GetExecutionCount() const { return state_.executionCount; }
    bool IsCompleted() const { return state_.completed; }

    const std::string id;
    /// Each a text, or a key with its leading "$".
    const std::string name;
    const std::string description;
    const Reward reward;
    const int neededExecutionCount;

    /// For the manager: called after every change.
    std::function<void()> onChanged;

private:
    void SetState(RewardingTaskState state);

    RewardingTaskState state_;
};

/// A slot is empty when no kind could fill it, or when its saved kind is unknown.
using DailyTaskSet = PerDailyTaskSlot<std::shared_ptr<DailyTask>>;
using DailyTaskSavings = PerDailyTaskSlot<std::optional<DailyTaskSaving>>;

/// Sent to the tasks after each change of one of them; `completed` is true once in a task's life.
struct DailyTaskUpdatedEvent {
    std::string id;
    bool completed = false;
};

/// Takes the logic's two builders of a set.
class ScriptDailyTaskGenerator : public Service<ScriptDailyTaskGenerator> {
public:
    using Factory = std::function<DailyTaskSet(const DailyTaskSet& previous)>;
    using FactoryFromSavings = std::function<DailyTaskSet(const DailyTaskSavings&)>;

    void SetFactory(Factory factory) { factory_ = std::move(factory); }
    void SetFactoryFromSavings(FactoryFromSavings factory) { factoryFromSavings_ = std::move(factory); }

    /// False in the premium edition.
    bool HasFactories() const { return factory_ && factoryFromSavings_; }
    DailyTaskSet Generate(const DailyTaskSet& previous) const { return factory_(previous); }
    DailyTaskSet Restore(const DailyTaskSavings& savings) const { return factoryFromSavings_(savings); }

private:
    Factory factory_;
    FactoryFromSavings factoryFromSavings_;
};

/// Owns the tasks of the day, renews them, and pays each as it is completed.
class DailyTaskManager : public Service<DailyTaskManager> {
public:
    using Tasks = std::vector<std::shared_ptr<const DailyTask>>;

    /// Null for an empty slot, as all are in the premium edition. Good until the set is renewed.
    virtual const DailyTask* GetTask(DailyTaskSlot slot) const = 0;

    /// Counts down, and rises when the set is renewed.
    virtual int GetTimeToResetInSeconds() const = 0;
    virtual std::string GetTimeToResetAsText() const = 0;

    /// The completed tasks that the player has not been told of, in the order completed.
    virtual const Tasks& GetUnclaimedDailyTasks() const = 0;
    virtual void ClearUnclaimedDailyTasks() = 0;

    /// While disabled the tasks are there, but count nothing, and no daily popup opens by itself.
    virtual void Disable() = 0;
    virtual void Enable() = 0;
    /// Holds those popups back, or lets them come, while the tasks go on counting.
    virtual void EnableShowingPopUps(bool enabled) = 0;
};

}  // namespace quartermile
