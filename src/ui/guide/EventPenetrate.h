#pragma once

#include "platform/scene/SceneObject.h"
#include "platform/toolkit/events/RaycastFilter.h"

/// Lets the touches inside a target's rectangle pass through the graphics of its own object.
class EventPenetrate final : public engine::Component, public engine::RaycastFilter {
public:
    /// Without a target, every touch is caught.
    void SetTargetImage(engine::Ref<engine::SceneObject> tg) { target = tg; }

    bool IsRaycastLocationValid(engine::Vec2 sp) const override;
    void DeclareFields(engine::Fields& fields) override;

    engine::Ref<engine::SceneObject> target;
};
