/*
 * Advances real and scaled time together, once per frame.
 */
#include "platform/scene/Clock.h"

#include "platform/base/Errors.h"

namespace engine {

void Clock::SetTimeScale(float scale) {
    // Negating the range refuses NaN as well, which fails both comparisons.
    if (!(scale >= 0 && scale <= 100))
        throw ArgumentError("the time scale must be from 0 to 100");
    timeScale_ = scale;
}

void Clock::BeginFrame(float realSeconds) {
    ++frameCount_;
    realDeltaTime_ = realSeconds;
    realTime_ += realSeconds;
    deltaTime_ = realSeconds * timeScale_;
    time_ += deltaTime_;
}

}  // namespace engine
