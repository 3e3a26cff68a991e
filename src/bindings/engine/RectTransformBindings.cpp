/*
 * Registers the engine's RectTransform with a Lua state as "Engine.RectTransform", covering its
 * place in the hierarchy, its layout values and its conversions of points. Writable properties are
 * bound as pairs of getter and setter, so an assignment from a script runs the transform's own
 * code and never writes a field behind its back.
 */
#include "bindings/Bind.h"
#include "bindings/engine/EngineBindings.h"
#include "platform/scene/RectTransform.h"

namespace bindings {

void BindRectTransform(lua::State& state) {
    using Transform = engine::RectTransform;
    // The parent is read-only as a property; scripts change it through SetParent. Defaults(true)
    // belongs to the method registered just before it and supplies SetParent's last argument when
    // a script leaves it out, so nothing may be registered between the two.
    lua::Class<Transform>(state, "Engine.RectTransform")
        .ReadOnly("parent", &Transform::Parent)
        .ReadOnly("root", &Transform::Root)
        .ReadOnly("childCount", &Transform::ChildCount)
        .Property("siblingIndex", &Transform::SiblingIndex, &Transform::SetSiblingIndex)
        .Method("GetChild", &Transform::GetChild)
        .Method("Find", &Transform::Find)
        .Method("SetParent", &Transform::SetParent)
        .Defaults(true)
        .Property("anchorMin", &Transform::AnchorMin, &Transform::SetAnchorMin)
        .Property("anchorMax", &Transform::AnchorMax, &Transform::SetAnchorMax)
        .Property("pivot", &Transform::Pivot, &Transform::SetPivot)
        .Property("anchoredPosition", &Transform::AnchoredPosition, &Transform::SetAnchoredPosition)
        .Property("sizeDelta", &Transform::SizeDelta, &Transform::SetSizeDelta)
        .Property("offsetMin", &Transform::OffsetMin, &Transform::SetOffsetMin)
        .Property("offsetMax", &Transform::OffsetMax, &Transform::SetOffsetMax)
        .ReadOnly("rect", &Transform::LocalRect)
        .Property("localPosition", &Transform::LocalPosition, &Transform::SetLocalPosition)
        .Property("localRotation", &Transform::LocalRotation, &Transform::SetLocalRotation)
        .Property("localScale", &Transform::LocalScale, &Transform::SetLocalScale)
        .Property("position", &Transform::Position, &Transform::SetPosition)
        .Property("rotation", &Transform::Rotation, &Transform::SetRotation)
        .ReadOnly("worldScale", &Transform::WorldScale)
        .Method("TransformPoint", &Transform::TransformPoint)
        .Method("InverseTransformPoint", &Transform::InverseTransformPoint);
}

}  // namespace bindings
