#pragma once

#include <chrono>
#include <functional>

namespace engine {

/// Keeps frames to a display's pace where nothing else does: a frame begins no sooner than one period after
/// the one before, and the thread sleeps in between. A frame that runs late is not made up for by a burst of
/// short ones, and oversleeping does not slow the pace, since every wait aims at the frame's due time.
class FramePacer {
public:
    using TimePoint = std::chrono::steady_clock::time_point;

    /// A display's refresh: 60 frames a second.
    static constexpr std::chrono::nanoseconds kDisplayPeriod{1'000'000'000 / 60};

    /// The moment it is, and a sleep until a moment; tests put in their own.
    struct Waiting {
        std::function<TimePoint()> now;
        std::function<void(TimePoint)> sleepUntil;
    };

    explicit FramePacer(std::chrono::nanoseconds period = kDisplayPeriod, Waiting waiting = RealWaiting());

    /// Call after each frame: returns when the next one is due.
    void WaitForNextFrame();

    static Waiting RealWaiting();

private:
    std::chrono::nanoseconds period_;
    Waiting waiting_;
    TimePoint due_;
};

}  // namespace engine
