#pragma once

#include <memory>

#include "platform/toolkit/graphics/Graphic.h"

namespace engine {

/// A whole texture stretched over the rectangle and tinted with the colour. Without one, the plain colour.
class RawImage : public Graphic {
public:
    const std::shared_ptr<Texture>& GetTexture() const { return texture_; }
    void SetTexture(std::shared_ptr<Texture> texture);

    std::shared_ptr<Texture> MainTexture() const override { return texture_; }
    void DeclareFields(Fields& fields) override;

private:
    std::shared_ptr<Texture> texture_;
};

}  // namespace engine
