#pragma once

#include <cstdint>
#include <string>

#include "platform/assets/Picture.h"
#include "platform/base/Asset.h"

namespace engine {

/// A picture that can be drawn. Texture coordinates run from (0, 0) at the bottom left to (1, 1).
class Texture : public Asset {
public:
    Texture(std::string name, Picture picture);

    /// Both are 0 once the texture is destroyed.
    int Width() const { return picture_.width; }
    int Height() const { return picture_.height; }

    const Picture& Pixels() const { return picture_; }

    /// For changing the pixels or the size, right away: do not keep the reference.
    Picture& Edit();

    /// Changes with every Edit, and no two textures ever share one: a copy on the graphics device is current
    /// for as long as this stays the same.
    std::uint64_t Revision() const { return revision_; }

private:
    void OnDestroyed() override { Edit() = {}; }

    Picture picture_;
    std::uint64_t revision_;
};

/// A texture that content describes by its size alone. It starts transparent.
class RenderTexture final : public Texture {
public:
    RenderTexture(std::string name, int width, int height)
        : Texture(std::move(name), Picture::Blank(width, height)) {}
};

}  // namespace engine
