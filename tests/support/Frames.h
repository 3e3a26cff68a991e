#pragma once

#include <functional>

namespace test {

/// A frame length that a float holds exactly, so that sums of it do not drift.
inline constexpr float kFrameSeconds = 1.0f / 64;

void StepFrames(int count = 1, float secondsEach = kFrameSeconds);

/// Steps frames of kFrameSeconds until that much time has passed on the engine's clock.
void StepSeconds(float seconds);

/// Steps frames until the condition holds, for work that depends on other threads or processes. Returns false
/// if it still does not after a minute of real time.
[[nodiscard]] bool StepUntil(const std::function<bool()>& condition);

}  // namespace test
