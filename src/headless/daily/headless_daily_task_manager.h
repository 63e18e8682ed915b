#pragma once

#include <optional>

#include "headless/host_events.h"
#include "headless/saves/save_manager.h"
#include "host/services/daily_task_manager.h"

namespace quartermile {

class ContentFolder;

/// Has a set built once the logic has loaded, and a new one on each later day. A task is paid in the same frame, and
/// so in the same save, in which it is completed.
class HeadlessDailyTaskManager final : public DailyTaskManager, public SaveSection, private EventReceiver {
public:
    explicit HeadlessDailyTaskManager(const ContentFolder& content);
    ~HeadlessDailyTaskManager() override;

    const DailyTask* GetTask(DailyTaskSlot slot) const override { return tasks_[slot].get(); }
    int GetTimeToResetInSeconds() const override;
    std::string GetTimeToResetAsText() const override;
    const Tasks& GetUnclaimedDailyTasks() const override { return unclaimed_; }
    void ClearUnclaimedDailyTasks() override { unclaimed_.clear(); }

    void Disable() override { SetEnabled(false); }
    void Enable() override { SetEnabled(true); }
    void EnableShowingPopUps(bool enabled) override { showsPopUps_ = enabled; }
    bool MayShowPopUps() const { return enabled_ && showsPopUps_; }

    /// The day for which the set was drawn; none before the first set.
    std::optional<int> GetDay() const { return day_; }

    void Reset() override;
    void Load(const DataReader& data) override;
    Json Save() const override;

private:
    void OnGameStarting();
    void RenewIfDue();
    void Draw();
    void Adopt(DailyTaskSet tasks);
    void SetEnabled(bool enabled);
    void Subscribe();
    void Unsubscribe();
    void Record(DailyTaskSlot slot);
    void OnTaskChanged(DailyTaskSlot slot);

    EventTarget& events_ = Hosted<RewardEvents>();
    std::optional<int> day_;
    /// Follows every change of a task. In the premium edition it stays as it was loaded.
    DailyTaskSavings savings_;
    DailyTaskSet tasks_;
    Tasks unclaimed_;
    bool kindsAreLoaded_ = false;
    bool enabled_ = true;
    bool showsPopUps_ = true;
};

}  // namespace quartermile
