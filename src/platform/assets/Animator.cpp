/*
 * Declares the controller as a field, after those of Component.
 */
#include "platform/assets/Animator.h"

#include "platform/scene/Fields.h"

namespace engine {

void Animator::DeclareFields(Fields& fields) {
    Component::DeclareFields(fields);
    fields("controller", controller_);
}

}  // namespace engine
