/*
 * Registers AudioSource as a component type when RegisterAudioComponents is called.
 */
#include "platform/audio/AudioComponents.h"

#include "platform/audio/AudioSource.h"
#include "platform/scene/ComponentType.h"

namespace engine {

void RegisterAudioComponents() {
    RegisterComponents<AudioSource>();
}

}  // namespace engine
