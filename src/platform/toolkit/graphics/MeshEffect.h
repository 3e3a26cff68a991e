#pragma once

#include "platform/scene/Component.h"
#include "platform/toolkit/graphics/Graphic.h"

namespace engine {

/// Rewrites the mesh of the graphic on its object whenever that is built. The effects of an object work in
/// their order, and only while they are active and enabled.
class MeshEffect : public Component {
public:
    virtual void ModifyMesh(Mesh& mesh) = 0;

    /// The graphic on the same object, or nothing.
    Ref<Graphic> GetGraphic() const;

protected:
    /// Has the mesh built again, if there is a graphic.
    void SetVerticesDirty() const;

private:
    void OnEnable() final { SetVerticesDirty(); }
    void OnDisable() final { SetVerticesDirty(); }
};

}  // namespace engine
