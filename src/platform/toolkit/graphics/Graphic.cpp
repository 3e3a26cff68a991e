/*
 * Keeps one mesh for each graphic and builds it only when it is asked for. SetVerticesDirty merely
 * sets a flag and marks the transform. MeshFor later compares that flag, the rectangle and the
 * canvas scale with those of the last build. BuildMesh then has OnPopulateMesh fill the mesh, runs
 * the object's effects over it, and records the texture and whether everything is clear.
 */
#include "platform/toolkit/graphics/Graphic.h"

#include <algorithm>
#include <utility>

#include "platform/base/Log.h"
#include "platform/scene/Fields.h"
#include "platform/scene/SceneObject.h"
#include "platform/toolkit/graphics/Drawing.h"
#include "platform/toolkit/graphics/MeshEffect.h"

namespace engine {

Graphic::Graphic() {
    Drawing::JoinFrameLoop();
}

void Graphic::SetColor(Color color) {
    if (std::exchange(color_, color) != color)
        SetVerticesDirty();
}

void Graphic::SetMaterial(std::shared_ptr<Material> material) {
    if (material_ == material)
        return;
    // The mesh does not depend on the material, so it is not marked dirty.
    material_ = std::move(material);
    Transform().MarkChanged();
}

Ref<Canvas> Graphic::GetCanvas() const {
    return Owner().GetComponentInParent<Canvas>();
}

void Graphic::SetVerticesDirty() {
    meshIsDirty_ = true;
    Transform().MarkChanged();
}

const Mesh& Graphic::CurrentMesh() {
    const Ref<Canvas> canvas = GetCanvas();
    return MeshFor(canvas ? canvas->ScaleFactor() : 1);
}

void Graphic::DeclareFields(Fields& fields) {
    Component::DeclareFields(fields);
    fields("color", color_);
    fields("material", material_);
    fields("raycastTarget", raycastTarget_);
}

void Graphic::OnPopulateMesh(Mesh& mesh) {
    mesh.AddRect(Transform().LocalRect(), ToColor32(color_));
}

const Mesh& Graphic::MeshFor(float canvasScale) {
    const Rect& rect = Transform().LocalRect();
    if (meshIsDirty_ || rect != builtRect_ || canvasScale != builtScale_) {
        // Reset before the build, so that a SetVerticesDirty during it still leads to another one.
        // A build that fails is not repeated until something changes.
        meshIsDirty_ = false;
        builtRect_ = rect;
        // OnPopulateMesh reads this through CanvasScale, so it must be set first.
        builtScale_ = canvasScale;
        // One graphic that fails must not take the rest of the screen with it.
        if (!RunLoggingErrors([this] { BuildMesh(); }))
            mesh_.Clear();
    }
    return mesh_;
}

void Graphic::BuildMesh() {
    mesh_.Clear();
    OnPopulateMesh(mesh_);
    const auto& components = Owner().Components();
    for (std::size_t i = 0; i < components.size(); ++i) {  // An effect may add a component.
        auto* effect = dynamic_cast<MeshEffect*>(components[i].get());
        if (effect && effect->IsActiveAndEnabled())
            effect->ModifyMesh(mesh_);
    }
    builtTexture_ = MainTexture();
    meshIsTransparent_ =
        std::ranges::all_of(mesh_.Vertices(), [](const Vertex& vertex) { return vertex.color.a == 0; });
}

}  // namespace engine
