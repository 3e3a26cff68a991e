#pragma once

#include <memory>
#include <vector>

#include "platform/assets/Shader.h"
#include "platform/toolkit/graphics/MeshEffect.h"

/// Has a shader draw an outline round each glyph of the text on its object. Every quad grows by the width to
/// make room for it, and texture sets 1 and 2 tell the shader the corners of the glyph itself.
///
/// The mesh stays as it is until the text has been given that shader, since any other would show the
/// neighbouring glyphs of the texture in the grown quads.
class TextOutline final : public engine::MeshEffect {
public:
    engine::Color OutlineColor;

    /// In the text's local units.
    int OutlineWidth = 0;

    /// Null: the one named "Custom_Shader/TextOutlineEx".
    std::shared_ptr<engine::Shader> OutlineShader;

    /// Gives the text a new material. Throws NullReferenceError without a graphic or a shader.
    void SetOutlineColor(engine::Color color);

    void ModifyMesh(engine::Mesh& mesh) override;
    void DeclareFields(engine::Fields& fields) override;

private:
    void Start() override;
    void _Refresh();

    /// Shared by all outlines.
    static std::vector<engine::Vertex>& m_VetexList();

    bool hasGivenShader_ = false;
};
