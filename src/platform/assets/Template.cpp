/*
 * Ties the life of a dormant object tree to its template.
 */
#include "platform/assets/Template.h"

#include "platform/scene/World.h"

namespace engine {

// Must happen here: in the base class's destructor, the OnDestroyed override would no longer be
// reached.
Template::~Template() {
    MarkDestroyed();
}

void Template::OnDestroyed() {
    World::DestroyImmediate(root_);
}

Prototype PrototypeOf(std::shared_ptr<Template> asset) {
    // Read before the move below empties the pointer.
    const Ref<SceneObject> root = asset ? asset->Root() : nullptr;
    return {root, std::move(asset)};
}

}  // namespace engine
