/*
 * Gives a text its own material with the outline shader and grows the triangles of its mesh to
 * make room for the outline. Start picks the shader, installs the material, opens the canvas
 * channels for the extra texture sets, and through _Refresh writes the settings and requests a new
 * mesh. ModifyMesh then passes the triangles one by one to Enlarge.
 */
#include "ui/text/TextOutline.h"

#include <cmath>
#include <span>

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "platform/base/NeverDestroyed.h"
#include "platform/scene/Fields.h"

using engine::Vec2;
using engine::Vertex;

namespace {

constexpr const char* kShaderName = "Custom_Shader/TextOutlineEx";

struct WorkList {
    std::vector<Vertex> vertices;
};

Vec2 _Min(Vec2 a, Vec2 b, Vec2 c) {
    return glm::min(glm::min(a, b), c);
}

Vec2 _Max(Vec2 a, Vec2 b, Vec2 c) {
    return glm::max(glm::max(a, b), c);
}

/// How the position and the texture coordinate change along one side of a triangle, per unit of its length.
/// Both are zero for a side without length.
struct Edge {
    Edge(const Vertex& from, const Vertex& to) {
        const Vec2 side = to.position - from.position;
        if (const float length = glm::length(side); length > 1e-5f) {
            direction = side / length;
            uvStep = Vec2(to.uv0 - from.uv0) / length;
        }
    }

    Vec2 direction{0};
    Vec2 uvStep{0};
};

void _SetNewPosAndUV(Vertex& vertex, float width, Vec2 center, const Edge& across, const Edge& up) {
    const Vec2 offset(vertex.position.x > center.x ? width : -width,
                      vertex.position.y > center.y ? width : -width);
    // The texture coordinate moves as far as the corner does. With width 2 and u going from 0.2 to
    // 0.4 over 10 units, the right corner gets 0.44 and the left one 0.16, whichever way the side
    // runs.
    const Vec2 uv = Vec2(vertex.uv0) + across.uvStep * (across.direction.x > 0 ? offset.x : -offset.x) +
                    up.uvStep * (up.direction.y > 0 ? offset.y : -offset.y);
    vertex.position += engine::Vec3(offset, 0);
    vertex.uv0 = {uv, 0, 0};
}

void Enlarge(std::span<Vertex, 3> triangle, float width) {
    // Copies, because the loop overwrites the triangle while the glyph's own corners are still
    // taken from the old values.
    const Vertex p = triangle[0], q = triangle[1], r = triangle[2];
    // Both halves of an upright quad have the same bounding box, so the corners they share move
    // alike.
    const Vec2 center =
        (_Min(p.position, q.position, r.position) + _Max(p.position, q.position, r.position)) / 2.0f;
    // Takes p-q and q-r as the level and the upright side, in either order, so the right angle has
    // to be at q.
    const Edge a(p, q), b(q, r);
    const bool aLiesFlatter = std::abs(a.direction.x) > std::abs(b.direction.x);
    for (Vertex& vertex : triangle) {
        _SetNewPosAndUV(vertex, width, center, aLiesFlatter ? a : b, aLiesFlatter ? b : a);
        vertex.uv1 = {_Min(p.uv0, q.uv0, r.uv0), 0, 0};
        vertex.uv2 = {_Max(p.uv0, q.uv0, r.uv0), 0, 0};
    }
}

}  // namespace

void TextOutline::SetOutlineColor(engine::Color color) {
    OutlineColor = color;
    // Start rather than _Refresh, as the text may not have the outline material yet.
    Start();
}

void TextOutline::ModifyMesh(engine::Mesh& mesh) {
    if (!hasGivenShader_)
        return;
    std::vector<Vertex>& vertices = m_VetexList();
    mesh.GetTriangleStream(vertices);
    for (std::size_t i = 0; i + 3 <= vertices.size(); i += 3)
        Enlarge(std::span(vertices).subspan(i).first<3>(), static_cast<float>(OutlineWidth));
    mesh.Clear();
    mesh.AddTriangleStream(vertices);
}

void TextOutline::DeclareFields(engine::Fields& fields) {
    MeshEffect::DeclareFields(fields);
    fields("OutlineColor", OutlineColor);
    fields("OutlineWidth", OutlineWidth);
    fields("OutlineShader", OutlineShader);
}

void TextOutline::Start() {
    const auto shader = engine::IsAlive(OutlineShader) ? OutlineShader : engine::Shader::Find(kShaderName);
    if (!shader)
        throw engine::NullReferenceError("the outline of \"" + Name() + "\" needs the shader " + kShaderName);

    engine::Graphic& graphic = *GetGraphic();
    // _Refresh writes colour and width into the material, so one shared with other texts would
    // change them too.
    graphic.SetMaterial(std::make_shared<engine::Material>(shader->Name(), shader));
    hasGivenShader_ = true;
    // Channels that are already on stay on; without these two, uv1 and uv2 would not reach the
    // shader.
    if (const auto canvas = graphic.GetCanvas())
        canvas->SetShaderChannels(canvas->ShaderChannels() | engine::Canvas::kUv1 | engine::Canvas::kUv2);
    _Refresh();
}

void TextOutline::_Refresh() {
    engine::Material& material = *GetGraphic()->GetMaterial();
    material.SetColor("_OutlineColor", OutlineColor);
    material.SetInt("_OutlineWidth", OutlineWidth);
    SetVerticesDirty();
}

std::vector<Vertex>& TextOutline::m_VetexList() {
    return engine::NeverDestroyed<WorkList>().vertices;
}
