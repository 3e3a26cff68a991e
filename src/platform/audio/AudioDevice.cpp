/*
 * Opens the OpenAL device, either the speakers or a loopback, and closes it at shutdown.
 * OpenSpeakers leaves its result in a future, and the device comes into use only when IsOpen
 * collects it; OpenLoopback puts its device into use directly. Both end in Use, which makes the
 * context and registers the clean-up.
 */
#include "platform/audio/AudioDevice.h"

#define AL_ALEXT_PROTOTYPES
#include <future>

#include <AL/alext.h>
#include <dlfcn.h>

#include "platform/base/Errors.h"
#include "platform/base/Log.h"
#include "platform/base/NeverDestroyed.h"
#include "platform/scene/FrameLoop.h"

namespace engine {
namespace {

ALCdevice* device = nullptr;

std::future<ALCdevice*>& SpeakersToCome() {
    return NeverDestroyed<std::future<ALCdevice*>>();
}

void Ignore(const char*, int, const char*, int, const char*, ...) {}

/// Without a sound card, ALSA would write a page of complaints into the log.
void SilenceAlsa() {
    // Looked up at run time, so the program needs no link to ALSA and goes on without it.
    if (void* setHandler = dlsym(RTLD_DEFAULT, "snd_lib_error_set_handler"))
        reinterpret_cast<int (*)(decltype(&Ignore))>(setHandler)(&Ignore);
}

ALCdevice* FindSpeakers() {
    SilenceAlsa();
    ALCdevice* speakers = alcOpenDevice(nullptr);
    if (!speakers)
        LogInfo("There is no sound device; playing in silence.");
    return speakers;
}

// Takes over the opened device: it is closed here if no context can be made, and otherwise at
// shutdown. There the context must stop being current before it is destroyed, and go before its
// device is closed.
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

void AudioDevice::OpenSpeakers() {
    SpeakersToCome() = std::async(std::launch::async, &FindSpeakers);
    FrameLoop::AddSystem(FrameLoop::Phase::Shutdown, [] {
        // For speakers that IsOpen never collected. Taking the result empties the future, so a
        // device that went to Use is not closed a second time here.
        if (ALCdevice* unused = SpeakersToCome().valid() ? SpeakersToCome().get() : nullptr)
            alcCloseDevice(unused);
    });
}

void AudioDevice::OpenLoopback(int sampleRate) {
    // With one channel of floats, a sample frame is a single float, so Render needs exactly
    // `count` of them.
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
    // The first call after OpenSpeakers waits for the result and empties the future; later calls
    // only look at the pointer.
    if (SpeakersToCome().valid())
        Use(SpeakersToCome().get(), nullptr);
    return device != nullptr;
}

}  // namespace engine
