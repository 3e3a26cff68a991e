/*
 * Registers Animator as a component type.
 */
#include "platform/assets/AssetsComponents.h"

#include "platform/assets/Animator.h"
#include "platform/scene/ComponentType.h"

namespace engine {

void RegisterAssetsComponents() {
    RegisterComponents<Animator>();
}

}  // namespace engine
