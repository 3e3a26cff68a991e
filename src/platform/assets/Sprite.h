#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/assets/Texture.h"
#include "platform/base/Geometry.h"

namespace engine {

/// A rectangle of a texture. The texture is never missing, but may be destroyed before the sprite is.
class Sprite final : public Asset {
public:
    /// The whole texture, under its name. Both throw NullReferenceError without a living texture.
    explicit Sprite(const std::shared_ptr<Texture>& texture);

    /// Throws RangeError when the area is empty or leaves the texture.
    Sprite(std::string name, std::shared_ptr<Texture> texture, Rect area);

    const std::shared_ptr<Texture>& GetTexture() const { return texture_; }

    /// In pixels from the texture's bottom left.
    Rect Area() const { return area_; }

    /// The same in texture coordinates.
    Rect UvArea() const { return uvArea_; }

private:
    std::shared_ptr<Texture> texture_;
    Rect area_;
    Rect uvArea_;
};

/// Named sprites that share a texture. They are destroyed with the atlas.
class SpriteAtlas final : public Asset {
public:
    SpriteAtlas(std::string name, std::vector<std::shared_ptr<Sprite>> sprites)
        : Asset(std::move(name)), sprites_(std::move(sprites)) {}

    const std::vector<std::shared_ptr<Sprite>>& Sprites() const { return sprites_; }

    /// Null when there is none of exactly that name.
    std::shared_ptr<Sprite> GetSprite(std::string_view name) const;

private:
    void OnDestroyed() override;

    std::vector<std::shared_ptr<Sprite>> sprites_;
};

}  // namespace engine
