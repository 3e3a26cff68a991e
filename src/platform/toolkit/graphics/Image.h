#pragma once

#include <memory>

#include "platform/assets/Sprite.h"
#include "platform/toolkit/graphics/Graphic.h"

namespace engine {

/// A sprite stretched over the rectangle and tinted with the colour. Without a sprite, the plain colour.
class Image : public Graphic {
public:
    const std::shared_ptr<Sprite>& GetSprite() const { return sprite_; }
    void SetSprite(std::shared_ptr<Sprite> sprite);

    std::shared_ptr<Texture> MainTexture() const override;
    void DeclareFields(Fields& fields) override;

protected:
    void OnPopulateMesh(Mesh& mesh) override;

private:
    std::shared_ptr<Sprite> sprite_;
};

}  // namespace engine
