/*
 * Drives tasks through whole frames and compares the marks their handlers leave in one shared
 * trace with the expected order. A frame advances the clock, runs the scheduler and then ends the
 * host's frame, and the trace is emptied when it is read, so an expectation covers just what
 * happened since the last read. The tests cover ending tasks from inside handlers, sequences,
 * delays in game time and the gliding time scale.
 */
#include "host/engine/tasks.h"

#include "host/engine/engine_test.h"
#include "host/engine/frame_clock.h"

namespace quartermile {
namespace {

/// Notes its name with + for the start, . for a step, $ for the finish and ! for the abort.
class Probe final : public FrameTask {
public:
    // The default of 1000 steps outlasts the tests, so such a probe ends only when something else
    // ends it.
    Probe(std::string& trace, std::string name, int steps = 1000) : trace_(trace), name_(name), stepsLeft_(steps) {}

    std::function<void()> onStart;
    std::function<void()> onAbort;

private:
    void OnStart() override {
        trace_ += name_ + "+";
        if (onStart) onStart();
    }
    void OnExecute() override {
        trace_ += name_ + ".";
        // The count drops before the check, so a probe with 1 step completes in the same frame it
        // starts: "a+a.a$".
        if (--stepsLeft_ == 0) Complete();
    }
    void OnFinish() override { trace_ += name_ + "$"; }
    void OnAbort() override {
        trace_ += name_ + "!";
        if (onAbort) onAbort();
    }

    std::string& trace_;
    std::string name_;
    int stepsLeft_;
};

class TasksTest : public EngineTest {
protected:
    // The clock moves first so that tasks see the new frame's length, and the host ends the frame
    // last, after the handlers have run.
    std::string RunFrames(int count = 1) {
        for (int i = 0; i < count; ++i) {
            FrameClock::GetInstance().Advance(1.0f / 60);
            TaskScheduler::GetInstance().RunFrame();
            host_.EndFrame();
        }
        return TakeTrace();
    }

    TaskGroup tasks_;
};

TEST_F(TasksTest, ATaskStartsAndStepsInOneFrameAndEndsOnce) {
    const auto task = tasks_.Start<Probe>(trace_, "a", 2);
    EXPECT_EQ(RunFrames(), "a+a.");
    EXPECT_EQ(RunFrames(3), "a.a$");
    task->Abort();
    task->Complete();
    EXPECT_EQ(TakeTrace(), "");
    EXPECT_TRUE(tasks_.IsIdle());
}

TEST_F(TasksTest, AHandlerMayEndItsOwnTaskAndOthersAndStartMore) {
    const std::weak_ptr<Probe> first = tasks_.Start<Probe>(trace_, "a");
    tasks_.Start<Probe>(trace_, "b");
    // The test keeps only a weak pointer, so that expired() shows when the scheduler lets the task
    // go. The handler aborts its own task before its first step, and b before it has even started,
    // hence "a+a!b!" with no "a." or "b+". The new task c waits for the next frame.
    first.lock()->onStart = [&] {
        tasks_.AbortAll();
        tasks_.Start<Probe>(trace_, "c");
    };

    TaskScheduler::GetInstance().RunFrame();
    EXPECT_EQ(TakeTrace(), "a+a!b!");
    EXPECT_EQ(TaskScheduler::GetInstance().CountLive(), 1);
    // An ended task stays alive until EndFrame, because its own handler may still be running when
    // it ends.
    EXPECT_FALSE(first.expired());
    host_.EndFrame();
    EXPECT_TRUE(first.expired());
    EXPECT_EQ(RunFrames(), "c+c.");
}

TEST_F(TasksTest, ASequenceRunsOnePartAFrameAndCompletesWithTheLast) {
    const auto sequence = tasks_.Start<TaskSequence>();
    // A sequence without parts counts as finished but has not ended, so it can still be given
    // parts.
    EXPECT_TRUE(sequence->IsFinished());
    sequence->Add<Probe>(trace_, "a", 1);
    // This call is the last part when it runs, and it adds b behind itself. The sequence must look
    // for further parts after the call returns, or it would complete in the second frame and drop
    // b.
    sequence->Add<CallTask>([&] { sequence->Add<Probe>(trace_, "b", 1); });
    EXPECT_EQ(RunFrames(), "a+a.a$");
    EXPECT_EQ(RunFrames(), "");
    EXPECT_FALSE(sequence->IsFinished());
    EXPECT_EQ(RunFrames(), "b+b.b$");
    EXPECT_TRUE(sequence->HasEnded());
}

TEST_F(TasksTest, EndingASequenceOrItsPart) {
    // Ending the sequence ends its running part in the same way, and b does not start. A part that
    // fails takes the sequence down with it, while a part that is merely aborted lets the sequence
    // go on to b.
    const struct {
        bool onPart;
        void (FrameTask::*end)();
        std::string_view trace;
        bool finishedAtOnce;
    } cases[] = {
        {false, &FrameTask::Abort, "a!", true},
        {false, &FrameTask::Complete, "a$", true},
        {true, &FrameTask::Fail, "a!", true},
        {true, &FrameTask::Abort, "a!b+b.b$", false},
    };
    for (const auto& row : cases) {
        const auto sequence = tasks_.Start<TaskSequence>();
        const TaskPtr part = sequence->Add<Probe>(trace_, "a");
        sequence->Add<Probe>(trace_, "b", 1);
        RunFrames();
        std::invoke(row.end, row.onPart ? part : sequence);
        EXPECT_EQ(sequence->IsFinished(), row.finishedAtOnce);
        EXPECT_EQ(RunFrames(3), row.trace);
    }
}

TEST_F(TasksTest, ADelayPassesInGameTimeAndAnEndedOneNeverStartsItsPart) {
    // At half speed a frame of 1/60 s counts as 1/120 s of game time, so 119 frames fall just
    // short of the one second delay and the 120th reaches it.
    const auto delayed = tasks_.Start<DelayedTask>(std::make_shared<Probe>(trace_, "a", 1), 1.0f);
    tasks_.Start<DelayedTask>(std::make_shared<Probe>(trace_, "b"), 0.5f)->Complete();
    FrameClock::GetInstance().SetTimeScale(0.5f, 0);
    EXPECT_EQ(RunFrames(119), "");
    EXPECT_EQ(RunFrames(), "a+a.a$");
    EXPECT_TRUE(delayed->HasEnded());
}

TEST_F(TasksTest, TheTasksOfADeadGroupAreNeverCalledAgain) {
    auto owner = std::make_unique<TaskGroup>();
    // The handler destroys the group while AbortAll is still walking through it. After that b must
    // get neither its abort nor its finish mark, even when it is completed by hand.
    owner->Start<Probe>(trace_, "a")->onAbort = [&] { owner.reset(); };
    const auto part = std::make_shared<Probe>(trace_, "b");
    owner->Start<TaskSequence>()->Add<DelayedTask>(part, 0.0f);
    EXPECT_EQ(RunFrames(), "a+a.b+b.");

    owner->AbortAll();
    part->Complete();
    EXPECT_EQ(RunFrames(), "a!");
    EXPECT_EQ(TaskScheduler::GetInstance().CountLive(), 0);
}

TEST_F(TasksTest, AskingAgainForATimeScaleDoesNotRestartItsGlide) {
    FrameClock& clock = FrameClock::GetInstance();
    for (const float expected : {0.75f, 0.5f, 0.25f, 0.0f, 0.0f}) {
        // The same glide to 0 over 1000 ms is asked for before each quarter second. A restart
        // would go from 0.75 to 0.5625 in the second round instead of 0.5.
        clock.SetTimeScale(0, 1000);
        clock.Advance(0.25f);
        EXPECT_FLOAT_EQ(clock.GetFrameLength(), expected * 0.25f);
    }
}

}  // namespace
}  // namespace quartermile
