/*
 * Finds the graphic beside an effect and passes on to it the wish for a new mesh.
 */
#include "platform/toolkit/graphics/MeshEffect.h"

#include "platform/scene/SceneObject.h"

namespace engine {

Ref<Graphic> MeshEffect::GetGraphic() const {
    return Owner().GetComponent<Graphic>();
}

void MeshEffect::SetVerticesDirty() const {
    if (const Ref<Graphic> graphic = GetGraphic())
        graphic->SetVerticesDirty();
}

}  // namespace engine
