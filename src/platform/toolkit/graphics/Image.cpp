/*
 * Fills the rectangle with the sprite's part of its texture, and has the mesh built again when
 * another sprite is set.
 */
#include "platform/toolkit/graphics/Image.h"

#include "platform/scene/Fields.h"
#include "platform/scene/RectTransform.h"

namespace engine {

void Image::SetSprite(std::shared_ptr<Sprite> sprite) {
    if (sprite_ == sprite)
        return;
    sprite_ = std::move(sprite);
    SetVerticesDirty();
}

std::shared_ptr<Texture> Image::MainTexture() const {
    // A destroyed sprite counts as none, which leaves the plain colour.
    return IsAlive(sprite_) ? sprite_->GetTexture() : nullptr;
}

void Image::DeclareFields(Fields& fields) {
    Graphic::DeclareFields(fields);
    fields("sprite", sprite_);
}

void Image::OnPopulateMesh(Mesh& mesh) {
    mesh.AddRect(Transform().LocalRect(), ToColor32(GetColor()),
                 sprite_ ? sprite_->UvArea() : Rect{0, 0, 1, 1});
}

}  // namespace engine
