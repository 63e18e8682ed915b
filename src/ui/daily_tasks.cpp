/*
 * Runs the daily-task screen: a row for each slot and a countdown to the reset. The screen builds
 * the rows, then starts a frame task that rewrites the countdown and has all rows updated when the
 * set is renewed. A row reads its task from DailyTaskManager at each update and keeps no pointer
 * to it, so a renewed set needs no more than another update. Pressing a row's redirection button
 * emits the trigger stored at its last update.
 */
#include "ui/daily_tasks.h"

#include <string>
#include <utility>

#include "game/rewards/daily_tasks/daily_task_factory.h"
#include "host/engine/localizer.h"
#include "host/engine/log.h"
#include "host/engine/widgets.h"
#include "host/services/build_constants.h"
#include "host/services/game_logic.h"
#include "ui/base.h"
#include "ui/daily_task_widgets.h"
#include "ui/log_presses.h"
#include "ui/reward_boxes.h"
#include "ui/reward_sprites.h"

namespace quartermile {
namespace {

// Indexed by DailyTaskSlot, so the ids must stay in the order of the slots.
constexpr PerDailyTaskSlot<std::string_view> kRowIds{{"task_1", "task_2", "task_3", "super_task"}};

/// The row of one slot.
class PerTaskLayout final : public EventReceiver {
public:
    PerTaskLayout(WidgetPtr layout, DailyTaskSlot slot) : layout_(std::move(layout)), slot_(slot) {}

    // Can be called again at any time. The old listener goes first, since otherwise a second
    // update could leave two on the button, or one on a row whose task is now gone or completed.
    void Update() {
        Release();
        const DailyTask* task = DailyTaskManager::GetInstance().GetTask(slot_);
        layout_->SetVisible(task != nullptr);
        // A slot without a task hides its row and leaves the old texts in it, which the next task
        // overwrites.
        if (!task) return;

        layout_->Require("done_icon")->SetVisible(task->IsCompleted());
        if (slot_ == DailyTaskSlot::Combo) {
            ShowCombo(*task);
        } else {
            ShowOrdinary(*task);
        }
    }

    void Release() { listeners_.Clear(); }

private:
    // The combo row has no progress text and no button, just a default and a completed picture of
    // its state. The amount is passed as text even for a blueprint, where ShowDailyTaskReward
    // doesn't use it.
    void ShowCombo(const DailyTask& task) const {
        const WidgetPtr center = layout_->Require("center");
        center->Require("default")->SetVisible(!task.IsCompleted());
        center->Require("completed")->SetVisible(task.IsCompleted());

        const WidgetPtr reward = layout_->Require("reward");
        ShowDailyTaskReward(task.reward, *reward->Require("hard_reward"), std::to_string(task.reward.currencyAmount),
                            *reward->Require("blueprint"));
    }

    void ShowOrdinary(const DailyTask& task) {
        const DailyTaskUIInfo* info = DailyTaskFactory::GetInstance().GetDailyTaskUIInfo(task.id);
        // `info` is dereferenced below without another check, so a kind of task missing from the
        // factory has to stop here.
        Assert(info != nullptr, "a live daily task is of a registered kind");

        layout_->Require<TextLabel>("task_text")->SetText(task.description);
        layout_->Require<TextLabel>("progress")
            ->SetText(Localizer::GetInstance().GetFraction(task.GetExecutionCount(), task.neededExecutionCount));
        layout_->Require<TextLabel>("Label")->SetText(info->actionText);

        const auto reward = layout_->Require<TextLabel>("reward");
        reward->SetText(std::to_string(task.reward.currencyAmount));
        reward->SetIcon(RewardSpriteHelper::GetSprite(task.reward));

        const ButtonPtr button = layout_->Require<ButtonBox>("redirection_btn");
        button->SetVisible(!task.IsCompleted());
        // A completed task has its button hidden and gets no listener.
        if (!task.IsCompleted()) BindRedirection(*button, *info);
    }

    void BindRedirection(ButtonBox& button, const DailyTaskUIInfo& info) {
        button.Require<TextLabel>("Label")->SetText(info.redirectionButtonText);
        // A task without an icon sets an empty sprite, so that the icon of the row's former task
        // doesn't stay on the button.
        button.Require<Picture>("icon")->SetSprite(info.redirectionButtonIcon.value_or(Sprite()));
        // The handler gets no task, so the trigger is kept in the row for it. It is set before the
        // listener is added.
        triggerName_ = info.triggerName;
        listeners_.Add<ButtonBoxReleasedEvent, &PerTaskLayout::OnRedirectionButtonReleased>(button, this);
    }

    void OnRedirectionButtonReleased() { GameLogic::EmitTrigger(triggerName_); }

    WidgetPtr layout_;
    DailyTaskSlot slot_;
    std::string triggerName_;
};

/// Shows the time to the reset, and calls back when that time rises, which means that the set was renewed.
class UpdateDailyTasksTimerTask final : public FrameTask {
public:
    /// Shows the time at once: the task first runs in the frame after the screen's, which would draw the label empty.
    UpdateDailyTasksTimerTask(std::shared_ptr<TextLabel> label, std::function<void()> onRenewed)
        : label_(std::move(label)), onRenewed_(std::move(onRenewed)) {
        // `lastTime_` already holds the current time here, as member initialisers run before this
        // body. The first call thus finds no rise in the normal case and just fills the label.
        OnExecute();
    }

private:
    void OnExecute() override {
        const DailyTaskManager& manager = DailyTaskManager::GetInstance();
        label_->SetText(manager.GetTimeToResetAsText());
        const int time = manager.GetTimeToResetInSeconds();
        // The time normally falls, so a rise marks a new period: going from 1 to 500 calls back,
        // going from 500 to 499 doesn't. The exchange stores the new time before the callback
        // runs, so one renewal is reported once.
        if (time > std::exchange(lastTime_, time)) onRenewed_();
    }

    std::shared_ptr<TextLabel> label_;
    std::function<void()> onRenewed_;
    int lastTime_ = DailyTaskManager::GetInstance().GetTimeToResetInSeconds();
};

// Owns the rows and the countdown. The callback of the countdown captures this screen, so the task
// must not run after the screen is gone.
class DailyTasksLayout final : public ScreenLayout {
public:
    explicit DailyTasksLayout(WidgetPtr root) : ScreenLayout(std::move(root)) { WriteLog("DailyTasksLayout here!"); }

    void DidLoad() override {
        LogPresses(*this, listeners_, "DailyTasksLayout");
        // The rows are made before the timer starts, because its callback goes through them. Each
        // is held by pointer, so it keeps its address for its listener while the vector grows.
        for (const DailyTaskSlot slot : kDailyTaskSlots) {
            taskLayouts_.push_back(std::make_unique<PerTaskLayout>(root_->Require(kRowIds[slot]), slot));
        }
        tasks_.Start<UpdateDailyTasksTimerTask>(root_->Require<TextLabel>("time_left"), [this] { UpdateTasks(); });
        // Needed in addition to the timer, which calls back on a renewal and not for the first
        // display.
        UpdateTasks();
        WriteLog("DailyTasksLayout did load");
    }

private:
    void WillUnload() override {
        WriteLog("DailyTasksLayout will unload");
        // The rows listen through their own groups, apart from the screen's, so they have to be
        // released one by one.
        for (const auto& row : taskLayouts_) row->Release();
    }

    void UpdateTasks() {
        for (const auto& row : taskLayouts_) row->Update();
    }

    std::vector<std::unique_ptr<PerTaskLayout>> taskLayouts_;
};

// The other two ordinary rows are filled by the same ShowOrdinary as "task_1", so they need the
// same children as are listed for it.
WidgetNeeds DailyTasksNeeds() {
    return {Need<Picture>("blueprint/bike_logo"),
            Need<TextLabel>("blueprint/bike_name"),
            Need<Picture>("blueprint/bike_pic"),
            Need<TextLabel>("blueprint/number"),
            Need("center/completed"),
            Need("center/default"),
            Need<TextLabel>("redirection_btn/Label"),
            Need<Picture>("redirection_btn/icon"),
            Need("super_task"),
            Need("super_task/center"),
            Need("super_task/done_icon"),
            Need("super_task/reward"),
            Need("super_task/reward/blueprint"),
            Need("super_task/reward/hard_reward"),
            Need("task_1"),
            Need<TextLabel>("task_1/Label"),
            Need("task_1/done_icon"),
            Need<TextLabel>("task_1/progress"),
            Need<ButtonBox>("task_1/redirection_btn"),
            Need<TextLabel>("task_1/reward"),
            Need<TextLabel>("task_1/task_text"),
            Need<TextLabel>("time_left"),
            Need("title/../task_2"),
            Need("title/../task_3")};
}

}  // namespace

void LoadDailyTasks() {
    // The factory's loader is named first, since ShowOrdinary asserts that the kind of each task
    // it shows is registered there.
    Require(LoadDailyTaskFactory);
    UI::RegisterLayout<DailyTasksLayout>("DailyTasks", "daily_tasks/default", DailyTasksNeeds());
}

}  // namespace quartermile
