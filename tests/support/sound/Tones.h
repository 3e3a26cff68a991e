#pragma once

#include <string>

namespace test {

enum class SoundFormat { Wav, Ogg, Mp3 };

/// The bytes of a sound file that holds a sine tone at half of full scale.
std::string ToneFile(float hertz, float seconds, SoundFormat format = SoundFormat::Wav);

struct Heard {
    float peak;
    float hertz;
};

/// Steps frames for that long while the loopback device renders, and measures the second half of what it
/// gave. The first call opens the device, so call it once before anything plays.
Heard Listen(float seconds = 0.25f);

}  // namespace test
