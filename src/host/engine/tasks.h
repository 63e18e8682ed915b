#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "host/engine/host.h"

namespace quartermile {

/// Work that goes on over frames. `OnStart` and the first `OnExecute` run in one frame. A task ends once: its
/// `OnFinish` or `OnAbort` runs inside the call that ends it, started or not, and ending it again does nothing.
class FrameTask {
public:
    FrameTask() = default;
    FrameTask(const FrameTask&) = delete;
    FrameTask& operator=(const FrameTask&) = delete;
    virtual ~FrameTask() = default;

    void Complete();
    void Abort();
    /// Like `Abort`, and also aborts the sequence that the task is a part of.
    void Fail();

    bool HasEnded() const { return phase_ > Phase::Running; }

protected:
    virtual void OnStart() {}
    virtual void OnExecute() {}
    virtual void OnFinish() {}
    virtual void OnAbort() {}

private:
    friend class DelayedTask;
    friend class TaskGroup;
    friend class TaskScheduler;
    friend class TaskSequence;

    enum class Phase { Waiting, Running, Completed, Aborted, Failed };

    void Step();
    /// Ends the task and its parts without calling any of their hooks.
    virtual void DropSilently();
    virtual void OnPartFailed() {}

    Phase phase_ = Phase::Waiting;
    FrameTask* whole_ = nullptr;  ///< The task that this one is a part of.
};

/// A handle outlives its task, so it is always safe to end a task through one.
using TaskPtr = std::shared_ptr<FrameTask>;

/// Calls a function on its first frame and completes.
class CallTask final : public FrameTask {
public:
    explicit CallTask(std::function<void()> call) : call_(std::move(call)) {}

private:
    void OnExecute() override;

    std::function<void()> call_;
};

/// Runs its parts one after another, each from the frame after the one before ended, and completes with the last.
/// Ending the sequence ends its running part in the same way and starts no other.
class TaskSequence : public FrameTask {
public:
    ~TaskSequence() override;

    void Add(TaskPtr part);

    template <class T, class... Args>
    std::shared_ptr<T> Add(Args&&... args) {
        std::shared_ptr<T> part(new T(std::forward<Args>(args)...));
        Add(part);
        return part;
    }

    /// True for an ended sequence, aborted or not, and for an empty one.
    bool IsFinished() const;

protected:
    void OnExecute() override;
    void OnFinish() override;
    void OnAbort() override;

private:
    void DropSilently() override;
    void OnPartFailed() override { Abort(); }
    /// Moves past the parts that have ended; false when none is left.
    bool SeekLivePart();
    TaskPtr FindRunningPart() const;

    std::vector<TaskPtr> parts_;
    std::size_t current_ = 0;
};

/// Runs its part once `delay` seconds have passed and ends with it. Ended before that, it never starts the part.
class DelayedTask final : public FrameTask {
public:
    DelayedTask(TaskPtr part, float delay);
    ~DelayedTask() override;

private:
    void OnExecute() override;
    void OnFinish() override;
    void OnAbort() override;
    void DropSilently() override;
    void OnPartFailed() override { Fail(); }

    TaskPtr part_;
    float delay_;
};

/// Steps every live task once a frame, in the order started. A task started during the pass begins with the next.
class TaskScheduler final : public Service<TaskScheduler> {
public:
    /// Only for a task that refers to nothing that can die before it; every other is started through a `TaskGroup`.
    void Add(TaskPtr task);
    void RunFrame();
    int CountLive() const;
    /// Whether a live sequence or delay is bound to go on by itself to a later step.
    bool HasStepsAhead() const;

private:
    std::vector<TaskPtr> tasks_;
};

/// The tasks of one owner. The destructor drops those still running without calling them again.
class TaskGroup {
public:
    TaskGroup() = default;
    TaskGroup(const TaskGroup&) = delete;
    TaskGroup& operator=(const TaskGroup&) = delete;
    ~TaskGroup();

    void Start(TaskPtr task);

    template <class T, class... Args>
    std::shared_ptr<T> Start(Args&&... args) {
        std::shared_ptr<T> task(new T(std::forward<Args>(args)...));
        Start(task);
        return task;
    }

    void CompleteAll();
    void AbortAll();
    bool IsIdle() const;

private:
    void EndAll(void (FrameTask::*end)());

    std::vector<std::weak_ptr<FrameTask>> tasks_;
};

}  // namespace quartermile
