#pragma once

#include <memory>

#include "platform/scene/FrameTask.h"

namespace engine {

/// Refers to a frame task that has been started. Dropping the handle leaves the task running.
class TaskHandle {
public:
    bool IsRunning() const;

    /// Unwinds the task at once or, when called from inside it, at its next wait.
    void Stop() const;

private:
    friend class Component;
    friend class FrameLoop;
    struct Run;

    /// Takes the task on without stepping it.
    static TaskHandle Adopt(FrameTask task);
    void Step() const;

    /// Steps every task that has not had a step in this frame, in the order they were started.
    static void StepAll();

    std::weak_ptr<Run> run_;
};

}  // namespace engine
