#pragma once

#include <memory>

#include "platform/assets/Material.h"
#include "platform/assets/Texture.h"
#include "platform/scene/Component.h"
#include "platform/toolkit/canvas/Canvas.h"
#include "platform/toolkit/graphics/Mesh.h"

namespace engine {

/// Something that a canvas draws: a mesh in the object's local coordinates, a texture and a material.
///
/// The mesh is built again only after SetVerticesDirty, or when the rectangle or the canvas's scale factor
/// has changed; moving the object does not touch it. No lifecycle hook is used here, so a derived class has
/// none to pass on.
class Graphic : public Component {
public:
    Color GetColor() const { return color_; }
    void SetColor(Color color);

    /// Null draws the texture times the vertex colour. Whoever shares a material sees its values change.
    const std::shared_ptr<Material>& GetMaterial() const { return material_; }
    void SetMaterial(std::shared_ptr<Material> material);

    /// Whether its rectangle catches touches, however transparent it is.
    bool RaycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool target) { raycastTarget_ = target; }

    /// Null is plain white. Changed pixels show by themselves; for another texture call SetVerticesDirty.
    virtual std::shared_ptr<Texture> MainTexture() const { return nullptr; }

    /// The nearest canvas here or above, or nothing.
    Ref<Canvas> GetCanvas() const;

    /// Has the mesh built again before it is next used. It may be called while another graphic builds its
    /// mesh, and then still takes effect in that frame.
    virtual void SetVerticesDirty();

    /// Builds the mesh now if it is out of date, on an inactive object too.
    const Mesh& CurrentMesh();

    void DeclareFields(Fields& fields) override;

protected:
    Graphic();

    /// Fills the empty mesh; the object's mesh effects then work on it. By default: the rectangle in the
    /// colour.
    virtual void OnPopulateMesh(Mesh& mesh);

    /// For OnPopulateMesh: the scale factor of the canvas that the mesh is built for.
    float CanvasScale() const { return builtScale_; }

    /// From now on, the mesh is drawn with its origin on the nearest corner of a pixel.
    void SnapToPixels() { snapsToPixels_ = true; }

private:
    friend class CanvasLayer;

    const Mesh& MeshFor(float canvasScale);
    void BuildMesh();

    Color color_;
    std::shared_ptr<Material> material_;
    bool raycastTarget_ = true;
    bool snapsToPixels_ = false;

    Mesh mesh_;
    Rect builtRect_;
    float builtScale_ = 1;
    bool meshIsDirty_ = true;
    bool meshIsTransparent_ = false;

    /// MainTexture when the mesh was built.
    std::shared_ptr<Texture> builtTexture_;
};

}  // namespace engine
