#include "bindings/Bind.h"
#include "bindings/engine/EngineBindings.h"
#include "platform/audio/AudioSource.h"

namespace bindings {

using engine::AudioSource;

void BindAudio(lua::State& state) {
    lua::Class<AudioSource>(state, "Engine.AudioSource")
        .Property("clip", &AudioSource::Clip, &AudioSource::SetClip)
        .Property("volume", &AudioSource::Volume, &AudioSource::SetVolume)
        .Property("pitch", &AudioSource::Pitch, &AudioSource::SetPitch)
        .Property("loop", &AudioSource::Loop, &AudioSource::SetLoop)
        .ReadOnly("isPlaying", &AudioSource::IsPlaying)
        .Method("Play", &AudioSource::Play)
        .Method("Stop", &AudioSource::Stop)
        .Method("SetPaused", &AudioSource::SetPaused);
}

}  // namespace bindings
