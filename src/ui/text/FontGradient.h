#pragma once

#include "platform/toolkit/graphics/MeshEffect.h"

/// Colours the text on its object with one gradient from its lowest point to its highest. The text's own
/// colour and opacity play no part. A mesh without height gets the bottom colour.
class FontGradient final : public engine::MeshEffect {
public:
    engine::Color32 topColor{255, 255, 255, 255};
    engine::Color32 bottomColor{0, 0, 0, 255};

    /// Templates may set it, but it has no effect.
    bool useGraphicAlpha = true;

    void ModifyMesh(engine::Mesh& mesh) override;
    void DeclareFields(engine::Fields& fields) override;
};
