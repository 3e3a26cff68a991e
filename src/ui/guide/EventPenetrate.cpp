#include "ui/guide/EventPenetrate.h"

#include "platform/scene/Fields.h"

using namespace engine;

bool EventPenetrate::IsRaycastLocationValid(Vec2 sp) const {
    if (!target)
        return true;
    const RectTransform& rect = target->Transform();
    return !rect.LocalRect().Contains(rect.InverseTransformPoint({sp, 0}));
}

void EventPenetrate::DeclareFields(Fields& fields) {
    Component::DeclareFields(fields);
    fields("target", target);
}
