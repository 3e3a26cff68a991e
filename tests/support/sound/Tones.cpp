#include "support/sound/Tones.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include <sndfile.h>

#include "platform/audio/AudioDevice.h"
#include "platform/base/Errors.h"
#include "support/Folders.h"
#include "support/Frames.h"

namespace test {

using engine::AudioDevice;

constexpr int kRate = 48000;

std::string ToneFile(float hertz, float seconds, SoundFormat format) {
    constexpr int kFormats[] = {SF_FORMAT_WAV | SF_FORMAT_PCM_16, SF_FORMAT_OGG | SF_FORMAT_VORBIS,
                                SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III};
    SF_INFO info{.samplerate = kRate, .channels = 1, .format = kFormats[static_cast<int>(format)]};
    const std::string path = TempPath("tone");
    SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
    if (!file)
        throw engine::IoError(sf_strerror(nullptr));
    std::vector<double> samples(static_cast<std::size_t>(seconds * kRate));
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = 0.5 * std::sin(2 * std::numbers::pi * hertz * i / kRate);
    sf_write_double(file, samples.data(), std::ssize(samples));
    sf_close(file);
    return ReadText(path);
}

Heard Listen(float seconds) {
    if (!AudioDevice::IsOpen())
        AudioDevice::OpenLoopback(kRate);
    std::vector<float> samples;
    while (samples.size() < seconds * kRate) {
        const auto rendered = AudioDevice::Render(static_cast<int>(kFrameSeconds * kRate));
        samples.insert(samples.end(), rendered.begin(), rendered.end());
        StepFrames();
    }

    Heard heard{};
    for (std::size_t i = samples.size() / 2; i < samples.size(); ++i) {
        heard.peak = std::max(heard.peak, std::abs(samples[i]));
        if (samples[i - 1] < 0 && samples[i] >= 0)
            heard.hertz += 2.0f * kRate / samples.size();
    }
    return heard;
}

}  // namespace test
