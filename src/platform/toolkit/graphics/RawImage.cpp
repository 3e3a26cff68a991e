/*
 * Shows a texture set by the caller. Another one dirties the mesh, because the texture is recorded
 * with each build.
 */
#include "platform/toolkit/graphics/RawImage.h"

#include "platform/scene/Fields.h"

namespace engine {

void RawImage::SetTexture(std::shared_ptr<Texture> texture) {
    if (texture_ == texture)
        return;
    texture_ = std::move(texture);
    SetVerticesDirty();
}

void RawImage::DeclareFields(Fields& fields) {
    Graphic::DeclareFields(fields);
    fields("texture", texture_);
}

}  // namespace engine
