#include "platform/scene/FramePacer.h"

#include <thread>
#include <utility>

namespace engine {

FramePacer::FramePacer(std::chrono::nanoseconds period, Waiting waiting)
    : period_(period), waiting_(std::move(waiting)), due_(waiting_.now()) {}

void FramePacer::WaitForNextFrame() {
    due_ += period_;
    const TimePoint now = waiting_.now();
    if (now >= due_)
        due_ = now;  // Late: the next frame begins at once, and the pace goes on from there.
    else
        waiting_.sleepUntil(due_);
}

FramePacer::Waiting FramePacer::RealWaiting() {
    return {[] { return std::chrono::steady_clock::now(); },
            [](TimePoint due) { std::this_thread::sleep_until(due); }};
}

}  // namespace engine
