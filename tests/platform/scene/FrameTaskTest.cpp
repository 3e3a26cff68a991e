/*
 * Runs coroutine tasks on components and reads their progress from one string. Worker::Count
 * writes the number of the frame in which each step runs, and Worker::After waits for another task
 * and writes how that ended. Expected traces can thus be read as a timeline: digits are frames and
 * "~" is the end of a Count. MakeWorker clears the trace, so it must come before anything is
 * started.
 */
#include <gtest/gtest.h>

#include "Probe.h"
#include "platform/base/Errors.h"
#include "platform/base/ScopeExit.h"
#include "platform/scene/Clock.h"
#include "support/Frames.h"
#include "support/Logs.h"

using namespace engine;
using namespace test;

namespace {

class Worker : public Component {
public:
    // Static, so that a task can still write here while it is unwound after its worker is
    // destroyed.
    static inline std::string trace;

    /// Writes the frame number, does `action` in the second step, and writes "~" when unwound.
    FrameTask Count(int steps, std::function<void()> action = {}) {
        const ScopeExit unwound([] { trace += "~"; });
        for (int i = 0; i < steps; ++i) {
            if (i > 0)
                co_await NextFrame();
            // Goes through the component, so a step run after its destruction would touch a dead
            // object.
            ++touched_;
            trace += std::to_string(Clock::FrameCount());
            if (i == 1 && action)
                action();
        }
    }

    FrameTask After(FrameTask nested) {
        try {
            co_await nested;
            trace += " then" + std::to_string(Clock::FrameCount());
        } catch (const Error& error) {
            trace += std::string(" caught ") + error.what();
        }
    }

private:
    int touched_ = 0;
};

Ref<Worker> MakeWorker() {
    Worker::trace.clear();
    return World::Create()->AddComponent<Worker>();
}

}  // namespace

TEST(FrameTask, StartsAtOnceAndGoesOnInTheFrameInWhichANestedTaskEnds) {
    const auto worker = MakeWorker();
    Probe::Make("p");
    // Reactions run once, so only the first update starts the task.
    Probe::reactions["p.update"] = [&](Probe&) { worker->StartTask(worker->After(worker->Count(3))); };
    StepFrames(5);
    EXPECT_EQ(Worker::trace, "123~ then3");
}

TEST(FrameTask, StoppedFromInsideItIsUnwoundAtItsNextWait) {
    const std::function<void(Worker&)> ways[] = {
        [](Worker& worker) { worker.StopAllTasks(); },
        [](Worker& worker) { worker.Owner().SetActive(false); },
        [](Worker& worker) { World::DestroyImmediate(worker.Owner()); },
    };
    for (const auto& stop : ways) {
        // With 2 steps Count ends right after the stop, and After must not go on to write "then".
        // With 9 it is caught at NextFrame.
        for (const int steps : {2, 9}) {  // The end of a nested task counts as a wait too.
            const auto worker = MakeWorker();
            const auto task = worker->StartTask(worker->After(worker->Count(steps, [&] {
                stop(*worker);
                // Drops the frame numbers so far; whatever runs after the stop shows up behind
                // this word.
                Worker::trace = "stopped";
            })));
            StepFrames(3);
            EXPECT_EQ(Worker::trace, "stopped~");
            EXPECT_FALSE(task.IsRunning());
        }
    }
}

TEST(FrameTask, NeverGoesOnWithADestroyedComponentWhoeverRunsIt) {
    const auto runner = MakeWorker();
    const auto worker = MakeWorker();
    runner->StartTask(runner->After(worker->Count(9)));
    World::Destroy(worker->Owner());
    StepFrames(3);
    // The worker lives until the end of frame 1, so frame 2 raises the error in After. The "~"
    // comes last because After holds the nested task until it ends itself.
    EXPECT_EQ(Worker::trace, "01 caught a frame task has lost its component~");
}

TEST(FrameTask, AnErrorThatNoTaskCatchesIsLogged) {
    const auto worker = MakeWorker();
    worker->StartTask(worker->Count(9, [] { throw FormatError("broken"); }));
    StepFrames(3);
    EXPECT_EQ(Worker::trace, "01~");
    EXPECT_EQ(TakeErrors("broken"), 1);

    worker->Owner().SetActive(false);
    EXPECT_THROW(worker->StartTask(worker->Count(1)), StateError);
}

TEST(FrameTask, OnlyScaledWaitsFollowTheTimeScale) {
    const auto worker = MakeWorker();
    Clock::SetTimeScale(0.5f);
    worker->StartTask(worker->After(WaitSeconds(1)));
    worker->StartTask(worker->After(WaitRealSeconds(1)));
    StepFrames(9, 0.25f);
    // A frame of 0.25 s counts as 0.125 s at half speed: the real second takes 4 frames and the
    // scaled one 8.
    EXPECT_EQ(Worker::trace, " then4 then8");
}
