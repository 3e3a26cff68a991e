#include "platform/audio/AudioDevice.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>

#include "platform/base/Errors.h"
#include "platform/scene/FrameLoop.h"

namespace engine {
namespace {

ALCdevice* device = nullptr;

bool Use(ALCdevice* opened, const ALCint* attributes) {
    if (!opened)
        return false;
    ALCcontext* context = alcCreateContext(opened, attributes);
    if (!context) {
        alcCloseDevice(opened);
        return false;
    }
    alcMakeContextCurrent(context);
    device = opened;
    FrameLoop::AddSystem(FrameLoop::Phase::Shutdown, [context] {
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(context);
        alcCloseDevice(device);
        device = nullptr;
    });
    return true;
}

}  // namespace

bool AudioDevice::OpenSpeakers() {
    return Use(alcOpenDevice(nullptr), nullptr);
}

void AudioDevice::OpenLoopback(int sampleRate) {
    const ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT,
                                 ALC_MONO_SOFT,
                                 ALC_FORMAT_TYPE_SOFT,
                                 ALC_FLOAT_SOFT,
                                 ALC_FREQUENCY,
                                 sampleRate,
                                 0};
    if (!Use(alcLoopbackOpenDeviceSOFT(nullptr), attributes))
        throw IoError("cannot open the loopback sound device");
}

std::vector<float> AudioDevice::Render(int count) {
    std::vector<float> samples(count);
    alcRenderSamplesSOFT(device, samples.data(), count);
    return samples;
}

bool AudioDevice::IsOpen() {
    return device != nullptr;
}

}  // namespace engine
