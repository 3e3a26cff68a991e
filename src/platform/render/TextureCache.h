#pragma once

#include <cstdint>
#include <map>
#include <memory>

#include "platform/assets/Texture.h"
#include "platform/render/GlObject.h"

namespace engine {

/// The copies of textures on the graphics device.
class TextureCache {
public:
    TextureCache();

    /// Uploads the pixels if they are new or have changed. White stands in for a missing or destroyed
    /// texture.
    void Bind(const std::shared_ptr<Texture>& texture);

    void ForgetDeadTextures();

private:
    struct Copy {
        GlTexture texture;
        std::uint64_t revision = 0;
    };

    GlTexture white_;
    std::map<std::weak_ptr<Texture>, Copy, std::owner_less<>> copies_;
};

}  // namespace engine
