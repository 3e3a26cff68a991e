#include "support/Frames.h"

#include <chrono>
#include <cmath>
#include <thread>

#include "platform/scene/FrameLoop.h"

namespace test {

void StepFrames(int count, float secondsEach) {
    for (int i = 0; i < count; ++i)
        engine::FrameLoop::Step(secondsEach);
}

void StepSeconds(float seconds) {
    StepFrames(static_cast<int>(std::ceil(seconds / kFrameSeconds)));
}

bool StepUntil(const std::function<bool()>& condition) {
    using namespace std::chrono;
    const auto deadline = steady_clock::now() + 1min;
    while (!condition()) {
        if (steady_clock::now() > deadline)
            return false;
        StepFrames();
        std::this_thread::sleep_for(200us);  // Leaves the processor to whoever is being waited for.
    }
    return true;
}

}  // namespace test
