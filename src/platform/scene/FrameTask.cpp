/*
 * Steps coroutines that may wait on one another. Each step descends to the innermost waiting task,
 * resumes it, and climbs back as tasks finish; errors rest in the promises until the awaiting task
 * or the caller of Step rethrows them.
 */
#include "platform/scene/FrameTask.h"

#include "platform/base/Errors.h"
#include "platform/scene/Clock.h"

namespace engine {
namespace {

/// Returns whether the task is over; its error, if any, is then in its promise.
bool Advance(FrameTask::Handle task, const bool& stopped) {
    auto& promise = task.promise();
    while (!task.done()) {
        // `stopped` is a reference because the task may be stopped by its own code; it is read
        // again before each resume.
        if (stopped)
            return false;
        if (promise.self != ObjectId{} && !Object::Exists(promise.self)) {
            promise.error =
                std::make_exception_ptr(NullReferenceError("a frame task has lost its component"));
            return true;
        }
        if (promise.nested) {
            if (!Advance(promise.nested, stopped))
                return false;
            // Cleared before the parent resumes, which happens in the same frame in which the
            // nested task ended.
            promise.nested = {};
            continue;
        }
        task.resume();
        // With a nested task the loop goes on and starts it at once; without one, the task waits
        // for the next step.
        if (!task.done() && !promise.nested)
            return false;
    }
    return true;
}

void RethrowError(FrameTask::Handle task) {
    if (task && task.promise().error)
        std::rethrow_exception(task.promise().error);
}

FrameTask WaitOn(double (*now)(), float seconds) {
    const double end = now() + seconds;
    // The test follows the wait, so even 0 seconds takes one NextFrame.
    do {
        co_await NextFrame();
    } while (now() < end);
}

}  // namespace

bool FrameTask::Step(const bool& stopped) {
    if (handle_ && !Advance(handle_, stopped))
        return false;
    RethrowError(handle_);
    return true;
}

void FrameTask::Awaiter::await_resume() const {
    RethrowError(task);
}

FrameTask WaitSeconds(float seconds) {
    return WaitOn(&Clock::Time, seconds);
}

FrameTask WaitRealSeconds(float seconds) {
    return WaitOn(&Clock::RealTime, seconds);
}

}  // namespace engine
