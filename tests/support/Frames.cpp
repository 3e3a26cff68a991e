/*
 * Steps the engine's frame loop by count, by time or until a condition holds.
 */
#include "support/Frames.h"

#include <cmath>

#include "platform/scene/FrameLoop.h"
#include "support/Await.h"

namespace test {

void StepFrames(int count, float secondsEach) {
    for (int i = 0; i < count; ++i)
        engine::FrameLoop::Step(secondsEach);
}

void StepSeconds(float seconds) {
    // Rounds up, so 0.1 seconds, or 6.4 frames, takes 7.
    StepFrames(static_cast<int>(std::ceil(seconds / kFrameSeconds)));
}

bool StepUntil(const std::function<bool()>& condition) {
    return Await([&] {
        if (condition())
            return true;
        StepFrames();
        return false;
    });
}

}  // namespace test
