#pragma once

#include <functional>

namespace engine {

/// The way back to a thread for work that finished on another. An operation that starts on a thread posts its
/// results to that thread's current context.
class SyncContext {
public:
    virtual ~SyncContext() = default;

    /// Has the action run on the context's thread. Any thread may call it.
    virtual void Post(std::function<void()> action) = 0;

    /// Runs the action at once, on the calling thread.
    void Send(const std::function<void()>& action) { action(); }

    /// Makes this the calling thread's context. It has to last as long as the process.
    void MakeCurrent();

    /// The calling thread's context. Throws StateError when it has none.
    static SyncContext& Current();
};

}  // namespace engine
