#pragma once

#include <memory>

#include "platform/assets/FileAssets.h"

namespace engine {

/// One playing of one clip, from its start until it ends or is dropped.
class Voice {
public:
    struct Controls {
        float volume = 1;
        float pitch = 1;
        bool loop = false;
        bool paused = false;
    };

    /// A voice on the sound device, or a silent one that only keeps time when there is no device or it has no
    /// room left. Nothing is heard before the first Advance. Throws FormatError.
    static std::unique_ptr<Voice> Open(const AudioClip& clip);

    virtual ~Voice() = default;

    /// To be called every frame with the real time that has passed, and with 0 when the controls change.
    /// Returns false once the clip has ended.
    virtual bool Advance(const Controls& controls, float seconds) = 0;
};

}  // namespace engine
