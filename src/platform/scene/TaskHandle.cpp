/*
 * Owns the started frame tasks in one list and steps them in order of their start. Handles only
 * hold weak pointers, so they go stale once StepAll has dropped a stopped run.
 */
#include "platform/scene/TaskHandle.h"

#include <vector>

#include "platform/base/Log.h"
#include "platform/base/NeverDestroyed.h"
#include "platform/scene/Clock.h"

namespace engine {

struct TaskHandle::Run {
    static auto& All() { return NeverDestroyed<std::vector<std::shared_ptr<Run>>>(); }

    void Step() {
        lastFrame = Clock::FrameCount();
        // Stays true if the step throws, so a failing task ends.
        bool over = true;
        stepping = true;
        RunLoggingErrors([&] { over = task.Step(stopped); });
        stepping = false;
        if (over || stopped)
            Stop();
    }

    void Stop() {
        stopped = true;
        // A task cannot be destroyed while its own code is running. Step calls Stop again once the
        // task has returned, and that call releases it.
        if (!stepping)
            task = {};
    }

    FrameTask task;
    std::int64_t lastFrame = 0;
    bool stepping = false;
    bool stopped = false;
};

bool TaskHandle::IsRunning() const {
    const auto run = run_.lock();
    return run && !run->stopped;
}

void TaskHandle::Stop() const {
    if (const auto run = run_.lock())
        run->Stop();
}

TaskHandle TaskHandle::Adopt(FrameTask task) {
    TaskHandle handle;
    handle.run_ = Run::All().emplace_back(std::make_shared<Run>(Run{std::move(task)}));
    return handle;
}

void TaskHandle::Step() const {
    run_.lock()->Step();
}

void TaskHandle::StepAll() {
    auto& runs = Run::All();
    for (std::size_t i = 0; i < runs.size(); ++i) {  // A step may start further tasks.
        // Refers to the run itself, not its slot, so it survives the list growing during the step.
        Run& run = *runs[i];
        if (!run.stopped && run.lastFrame < Clock::FrameCount())
            run.Step();
    }
    std::erase_if(runs, [](const auto& run) { return run->stopped; });
}

}  // namespace engine
