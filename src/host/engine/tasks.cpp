/*
 * Work advances one step a frame. The scheduler holds the tasks and steps them, and a sequence or
 * delay steps its own part from its OnExecute, so parts need no place in the scheduler. A group
 * has weak pointers to the tasks it started, which lets it end them together without keeping them
 * alive. Completing or aborting passes down to the running part, while a failure passes up through
 * `whole_`.
 */
#include "host/engine/tasks.h"

#include <algorithm>

#include "host/engine/assertion.h"
#include "host/engine/frame_clock.h"

namespace quartermile {
namespace {

/// Keeps the rounding in a sum of frame lengths from making a delay one frame longer.
constexpr float kDelayTolerance = 1e-4f;

bool IsOver(const std::weak_ptr<FrameTask>& member) {
    const TaskPtr task = member.lock();
    return !task || task->HasEnded();
}

}  // namespace

void FrameTask::Complete() {
    if (HasEnded()) return;
    // The phase changes before the hook runs, so a hook that ends its own task again returns at
    // once.
    phase_ = Phase::Completed;
    OnFinish();
}

void FrameTask::Abort() {
    if (HasEnded()) return;
    phase_ = Phase::Aborted;
    OnAbort();
}

void FrameTask::Fail() {
    if (HasEnded()) return;
    phase_ = Phase::Failed;
    OnAbort();
    // By now this part counts as ended, so the abort of the whole does not run its OnAbort a
    // second time.
    if (whole_) whole_->OnPartFailed();
}

void FrameTask::Step() {
    if (phase_ == Phase::Waiting) {
        phase_ = Phase::Running;
        OnStart();
    }
    // OnStart may have ended the task.
    if (!HasEnded()) OnExecute();
}

void FrameTask::DropSilently() {
    if (!HasEnded()) phase_ = Phase::Aborted;
}

void CallTask::OnExecute() {
    if (call_) call_();
    Complete();
}

TaskSequence::~TaskSequence() {
    for (const TaskPtr& part : parts_) {
        // A part can outlive its sequence through another handle, so the raw pointer back is
        // cleared, unless another whole has since taken the part.
        if (part->whole_ == this) part->whole_ = nullptr;
    }
}

void TaskSequence::Add(TaskPtr part) {
    Assert(part != nullptr, "a part of a sequence is missing");
    part->whole_ = this;
    parts_.push_back(std::move(part));
}

bool TaskSequence::IsFinished() const { return HasEnded() || parts_.empty(); }

void TaskSequence::OnExecute() {
    if (SeekLivePart()) parts_[current_]->Step();
    // Looking again after the step lets the sequence complete in the same frame as its last part;
    // an empty one completes on its first step.
    if (!SeekLivePart()) Complete();
}

void TaskSequence::OnFinish() {
    if (const TaskPtr part = FindRunningPart()) part->Complete();
}

void TaskSequence::OnAbort() {
    if (const TaskPtr part = FindRunningPart()) part->Abort();
}

void TaskSequence::DropSilently() {
    FrameTask::DropSilently();
    for (const TaskPtr& part : parts_) part->DropSilently();
}

bool TaskSequence::SeekLivePart() {
    while (current_ < parts_.size() && parts_[current_]->HasEnded()) ++current_;
    return current_ < parts_.size();
}

TaskPtr TaskSequence::FindRunningPart() const {
    // A part that has not started is passed over, so its hooks stay uncalled.
    return current_ < parts_.size() && parts_[current_]->phase_ == Phase::Running ? parts_[current_] : nullptr;
}

DelayedTask::DelayedTask(TaskPtr part, float delay) : part_(std::move(part)), delay_(delay) {
    Assert(part_ != nullptr, "the task to delay is missing");
    part_->whole_ = this;
}

DelayedTask::~DelayedTask() {
    if (part_->whole_ == this) part_->whole_ = nullptr;
}

void DelayedTask::OnExecute() {
    // The first step already counts its frame: a delay of 0.05 with frames of 0.02 falls to 0.03,
    // 0.01 and then -0.01, so the part starts on the third step.
    if (delay_ > kDelayTolerance) delay_ -= FrameTime();
    if (!(delay_ > kDelayTolerance)) part_->Step();

    if (part_->phase_ == Phase::Completed) {
        Complete();
    } else if (part_->HasEnded()) {
        // Reached when the part was aborted, even during the delay. A failed part has already
        // failed this task through OnPartFailed, and the call then does nothing.
        Abort();
    }
}

void DelayedTask::OnFinish() {
    if (part_->phase_ == Phase::Running) part_->Complete();
}

void DelayedTask::OnAbort() {
    if (part_->phase_ == Phase::Running) part_->Abort();
}

void DelayedTask::DropSilently() {
    FrameTask::DropSilently();
    part_->DropSilently();
}

void TaskScheduler::Add(TaskPtr task) {
    Assert(task != nullptr, "the task to start is missing");
    if (std::ranges::find(tasks_, task) == tasks_.end()) tasks_.push_back(std::move(task));
}

void TaskScheduler::RunFrame() {
    // By index: a step may start further tasks.
    for (std::size_t i = 0, count = tasks_.size(); i < count; ++i) tasks_[i]->Step();

    for (TaskPtr& task : tasks_) {
        if (task->HasEnded()) Host::Current().ReleaseAtFrameEnd(std::move(task));
    }
    // Tasks handed over for release were moved from, which left null pointers in the list.
    std::erase(tasks_, nullptr);
}

int TaskScheduler::CountLive() const {
    return static_cast<int>(std::ranges::count(tasks_, false, &FrameTask::HasEnded));
}

bool TaskScheduler::HasStepsAhead() const {
    return std::ranges::any_of(tasks_, [](const TaskPtr& task) {
        return !task->HasEnded() &&
               (dynamic_cast<const TaskSequence*>(task.get()) || dynamic_cast<const DelayedTask*>(task.get()));
    });
}

TaskGroup::~TaskGroup() {
    for (const auto& member : tasks_) {
        if (const TaskPtr task = member.lock()) task->DropSilently();
    }
}

void TaskGroup::Start(TaskPtr task) {
    std::erase_if(tasks_, IsOver);
    // The group stores a weak copy before the scheduler takes the pointer itself.
    tasks_.push_back(task);
    TaskScheduler::GetInstance().Add(std::move(task));
}

void TaskGroup::CompleteAll() { EndAll(&FrameTask::Complete); }

void TaskGroup::AbortAll() { EndAll(&FrameTask::Abort); }

bool TaskGroup::IsIdle() const { return std::ranges::all_of(tasks_, IsOver); }

void TaskGroup::EndAll(void (FrameTask::*end)()) {
    std::erase_if(tasks_, IsOver);
    // Over a copy: a hook may start further tasks, which go on running, or destroy this group.
    for (const auto& member : std::vector(tasks_)) {
        if (const TaskPtr task = member.lock()) (*task.*end)();
    }
}

}  // namespace quartermile
