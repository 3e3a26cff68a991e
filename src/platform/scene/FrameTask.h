#pragma once

#include <coroutine>
#include <exception>
#include <type_traits>
#include <utility>

#include "platform/base/Object.h"

namespace engine {

/// A routine that runs in steps over several frames. It does nothing until a component starts it
/// (Component::StartTask) or another task awaits it:
///
///     FrameTask Door::Open(std::string sound) {
///         co_await NextFrame();
///         co_await WaitSeconds(0.5f);    // A nested task: it begins at once, this one goes on in the frame
///         co_await Swing(sound);         // in which it ends, and its errors are thrown here.
///     }
///
/// A task outlives the call that made it, so take parameters by value and never make a capturing lambda a
/// coroutine. Name lambdas and braced temporaries before a co_await instead of writing them inside it: GCC 12
/// destroys them twice there.
///
/// A task that is a member of a component never goes on once that component is destroyed, whoever runs it: it
/// fails with NullReferenceError. Its locals are still destructed, so they should hold a Ref, not `this`.
class [[nodiscard]] FrameTask {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        promise_type() = default;

        template <class Self, class... Rest>
        explicit promise_type(Self& candidate, Rest&...) {
            if constexpr (std::is_convertible_v<std::remove_reference_t<Self>*, const Object*>)
                self = candidate.Id();
        }

        FrameTask get_return_object() { return FrameTask(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        ObjectId self;
        Handle nested;
        std::exception_ptr error;
    };

    /// No routine at all: it is over as soon as it is run.
    FrameTask() = default;
    FrameTask(FrameTask&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}

    FrameTask& operator=(FrameTask other) noexcept {
        std::swap(handle_, other.handle_);
        return *this;
    }

    ~FrameTask() {
        if (handle_)
            handle_.destroy();
    }

    explicit operator bool() const { return static_cast<bool>(handle_); }

    /// Runs up to the next wait for a frame, or to any wait once `stopped` has turned true. Returns whether
    /// the task is over, and throws what it failed with.
    bool Step(const bool& stopped);

    struct Awaiter {
        bool await_ready() const { return !task; }
        void await_suspend(Handle waiting) const { waiting.promise().nested = task; }
        void await_resume() const;

        Handle task;
    };

    Awaiter operator co_await() const { return {handle_}; }

private:
    explicit FrameTask(Handle handle) : handle_(handle) {}

    Handle handle_;
};

/// Waits until after the updates of the next frame.
using NextFrame = std::suspend_always;

/// Waits for at least one frame, and until that much scaled time has passed.
FrameTask WaitSeconds(float seconds);

/// The same in real time, which the time scale does not touch.
FrameTask WaitRealSeconds(float seconds);

/// Tests `operation->IsDone()` at once and then every frame. A null pointer counts as done.
template <class Pointer>
FrameTask WaitUntilDone(Pointer operation) {
    while (operation && !operation->IsDone())
        co_await NextFrame();
}

}  // namespace engine
