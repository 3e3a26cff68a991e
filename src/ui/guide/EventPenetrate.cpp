/*
 * Reports a point inside the target's rectangle as no hit, so that the touch can reach what lies
 * beneath.
 */
#include "ui/guide/EventPenetrate.h"

#include "platform/scene/Fields.h"
#include "platform/toolkit/events/HitTest.h"

using namespace engine;

bool EventPenetrate::IsRaycastLocationValid(Vec2 sp) const {
    return !target || !ContainsScreenPoint(target->Transform(), sp);
}

void EventPenetrate::DeclareFields(Fields& fields) {
    Component::DeclareFields(fields);
    fields("target", target);
}
