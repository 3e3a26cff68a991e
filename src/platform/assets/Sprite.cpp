/*
 * Checks a sprite's area against its texture once, on construction, and derives the texture
 * coordinates from it; an atlas looks its sprites up by name and destroys them along with itself.
 */
#include "platform/assets/Sprite.h"

#include <algorithm>

#include "platform/base/Errors.h"

namespace engine {
namespace {

Rect WholeArea(const Texture& texture) {
    return {0, 0, static_cast<float>(texture.Width()), static_cast<float>(texture.Height())};
}

}  // namespace

Sprite::Sprite(const std::shared_ptr<Texture>& texture)
    : Sprite(Require(texture).Name(), texture, WholeArea(Require(texture))) {}

Sprite::Sprite(std::string name, std::shared_ptr<Texture> texture, Rect area)
    : Asset(std::move(name)), texture_(std::move(texture)), area_(area) {
    const Rect whole = WholeArea(Require(texture_));
    // Written as what must hold, so that a NaN, which fails every comparison, is refused too.
    const bool inside = area.x >= 0 && area.y >= 0 && area.width > 0 && area.height > 0 &&
                        area.Max().x <= whole.width && area.Max().y <= whole.height;
    if (!inside)
        throw RangeError("the sprite \"" + Name() + "\" is empty or does not lie inside its texture");
    // The check above rules out a texture of size 0, so nothing is divided by zero. In a texture
    // 64 wide, x = 16 becomes 0.25.
    uvArea_ = {area.x / whole.width, area.y / whole.height, area.width / whole.width,
               area.height / whole.height};
}

std::shared_ptr<Sprite> SpriteAtlas::GetSprite(std::string_view name) const {
    const auto found = std::ranges::find(sprites_, name, &Sprite::Name);
    return found != sprites_.end() ? *found : nullptr;
}

void SpriteAtlas::OnDestroyed() {
    std::ranges::for_each(sprites_, &Asset::MarkDestroyed);
}

}  // namespace engine
