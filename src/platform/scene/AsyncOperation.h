#pragma once

namespace engine {

/// Work that goes on over several frames and is polled from the main thread, usually through
/// `co_await WaitUntilDone(operation)`.
class AsyncOperation {
public:
    virtual ~AsyncOperation() = default;

    virtual bool IsDone() const = 0;

    /// From 0 to 1.
    virtual float Progress() const { return IsDone() ? 1 : 0; }
};

}  // namespace engine
