#pragma once

#include <atomic>
#include <deque>
#include <functional>
#include <thread>

#include "platform/web/SyncContext.h"

namespace QXGAME::QXBoard {

/// Brings the results of other threads to the main thread, where the scene and the Lua state may be touched.
/// The network manager installs it and drains it every frame.
class MainThreadSyncContext final : public engine::SyncContext {
public:
    /// The thread that asks first is taken for the main thread.
    static MainThreadSyncContext& Instance();

    /// Runs the action at once on the main thread. From any other it is queued, without waiting or locking.
    void Post(std::function<void()> action) override;

    /// Runs the queued actions in order. It goes on with those that arrive meanwhile, but only for a few
    /// milliseconds, so that a busy thread cannot hold the frame. What an action throws leaves at once, and
    /// the others stay queued.
    void Update();

private:
    struct Arrival {
        std::function<void()> action;
        Arrival* earlier;
    };

    MainThreadSyncContext() = default;

    /// Moves the arrivals to the queue, and returns whether there were any.
    bool TakeArrivals();

    const std::thread::id mainThreadId = std::this_thread::get_id();
    std::atomic<Arrival*> latestArrival_ = nullptr;
    std::deque<std::function<void()>> queue;  ///< Main thread only.
};

}  // namespace QXGAME::QXBoard
