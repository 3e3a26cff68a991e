#pragma once

#include <cstdint>

namespace engine {

/// Time as the frames see it, in seconds. It moves only when the frame loop is stepped.
class Clock {
public:
    /// The number of the running frame, from 1; 0 before the first.
    static std::int64_t FrameCount() { return frameCount_; }

    static float DeltaTime() { return deltaTime_; }
    static double Time() { return time_; }

    /// The same two without the time scale.
    static float RealDeltaTime() { return realDeltaTime_; }
    static double RealTime() { return realTime_; }

    static float TimeScale() { return timeScale_; }

    /// From 0 to 100, else an ArgumentError. It applies from the next frame on.
    static void SetTimeScale(float scale);

private:
    friend class FrameLoop;
    static void BeginFrame(float realSeconds);

    static inline std::int64_t frameCount_ = 0;
    static inline float deltaTime_ = 0;
    static inline double time_ = 0;
    static inline float realDeltaTime_ = 0;
    static inline double realTime_ = 0;
    static inline float timeScale_ = 1;
};

}  // namespace engine
