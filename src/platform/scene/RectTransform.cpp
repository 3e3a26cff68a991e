/*
 * Setters change the stored anchors, offsets, rotation and scale, and Invalidate then updates the
 * rectangles at once, here and below, but only marks the world matrices as stale. LocalToWorld
 * rebuilds a matrix when it is next asked for, after its parent's. Local and world positions are
 * converted to the stored values, so there is one state to keep consistent.
 */
#include "platform/scene/RectTransform.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "platform/scene/Fields.h"

namespace engine {
namespace {

constexpr Quat kNoRotation(1, 0, 0, 0);

template <class T>
void CheckFinite(const T& value) {
    for (int i = 0; i < T::length(); ++i) {
        if (!std::isfinite(value[i]))
            throw ArgumentError("a transform takes only finite numbers");
    }
}

}  // namespace

template <class T>
void RectTransform::Assign(T& member, const T& value) {
    // A NaN equals nothing, so it always gets past this test to the check below. That check comes
    // before the assignment, so a refused value leaves the transform as it was.
    if (member == value)
        return;
    CheckFinite(value);
    member = value;
    Invalidate();
    MarkChanged();
}

void RectTransform::SetAnchorMin(Vec2 anchor) {
    Assign(anchorMin_, anchor);
}

void RectTransform::SetAnchorMax(Vec2 anchor) {
    Assign(anchorMax_, anchor);
}

void RectTransform::SetPivot(Vec2 pivot) {
    Assign(pivot_, pivot);
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
    Assign(anchoredPosition_, position);
}

void RectTransform::SetSizeDelta(Vec2 size) {
    Assign(sizeDelta_, size);
}

void RectTransform::SetOffsetMin(Vec2 offset) {
    if (offset != OffsetMin())
        SetOffsets(offset, OffsetMax());
}

void RectTransform::SetOffsetMax(Vec2 offset) {
    if (offset != OffsetMax())
        SetOffsets(OffsetMin(), offset);
}

void RectTransform::SetOffsets(Vec2 min, Vec2 max) {
    // The size goes first because the next line reads it. With a pivot of 0.5, offsets 10 and 30
    // give a size of 20 and a position of 10 + 20 * 0.5 = 20.
    SetSizeDelta(max - min);
    SetAnchoredPosition(min + sizeDelta_ * pivot_);
}

void RectTransform::SetLocalPosition(Vec3 position) {
    if (position == LocalPosition())
        return;
    CheckFinite(position);
    // The reverse of LocalPosition, which adds the anchor point.
    anchoredPosition_ = Vec2(position) - AnchorPoint();
    depth_ = position.z;
    Invalidate();
    MarkChanged();
}

void RectTransform::SetLocalRotation(Quat rotation) {
    // Rotations are kept at unit length because InverseTransformPoint and SetRotation use the
    // conjugate as the inverse.
    Assign(rotation_, glm::normalize(rotation));
}

void RectTransform::SetLocalScale(Vec3 scale) {
    Assign(scale_, scale);
}

Quat RectTransform::Rotation() const {
    return parent_ ? parent_->Rotation() * rotation_ : rotation_;
}

Vec3 RectTransform::WorldScale() const {
    return parent_ ? parent_->WorldScale() * scale_ : scale_;
}

void RectTransform::SetPosition(Vec3 position) {
    SetLocalPosition(parent_ ? parent_->InverseTransformPoint(position) : position);
}

void RectTransform::SetRotation(Quat rotation) {
    SetLocalRotation(parent_ ? glm::conjugate(parent_->Rotation()) * rotation : rotation);
}

const Mat4& RectTransform::LocalToWorld() const {
    if (!worldIsStale_)
        return localToWorld_;
    Mat4& world = localToWorld_;
    // Asking the parent brings it up to date first, so a matrix that is current never lies below a
    // stale one. Invalidate relies on that when it stops early.
    world = parent_ ? parent_->LocalToWorld() : Mat4(1);
    // The columns still hold the parent's axes here, so this must come before rotation and scale
    // change them. The rotation then leaves the last column alone.
    world[3] = world * Vec4(LocalPosition(), 1);
    if (rotation_ != kNoRotation)
        world *= glm::mat4_cast(rotation_);
    for (int axis = 0; axis < 3; ++axis)
        world[axis] *= scale_[axis];
    worldIsStale_ = false;
    // Counts rebuilds, not changes: several setters between two readings raise it by one.
    ++placementRevision_;
    return world;
}

Vec3 RectTransform::InverseTransformPoint(Vec3 world) const {
    const Vec3 inParent = parent_ ? parent_->InverseTransformPoint(world) : world;
    // Undoes position, rotation and scale in the reverse of the order in which LocalToWorld
    // applies them.
    Vec3 local = glm::conjugate(rotation_) * (inParent - LocalPosition());
    for (int axis = 0; axis < 3; ++axis)
        local[axis] = scale_[axis] != 0 ? local[axis] / scale_[axis] : 0;
    return local;
}

std::array<Vec3, 4> RectTransform::LocalCorners() const {
    const Vec2 min = rect_.Min();
    const Vec2 max = rect_.Max();
    return {Vec3(min, 0), Vec3(min.x, max.y, 0), Vec3(max, 0), Vec3(max.x, min.y, 0)};
}

std::array<Vec3, 4> RectTransform::WorldCorners() const {
    auto corners = LocalCorners();
    for (Vec3& corner : corners)
        corner = TransformPoint(corner);
    return corners;
}

std::uint64_t RectTransform::PlacementRevision() const {
    // The counter moves only when the matrix is rebuilt, so a pending change has to be worked in
    // before it is read.
    LocalToWorld();
    return placementRevision_;
}

Vec2 RectTransform::AnchorPoint() const {
    const Rect parent = ParentRect();
    // The pivot's share of the way between the anchors. In a parent from -50 to 50 with anchors 0
    // and 1, a pivot of 0.5 gives -50 + 100 * 0.5 = 0.
    return parent.Min() + parent.Size() * (anchorMin_ + (anchorMax_ - anchorMin_) * pivot_);
}

void RectTransform::Invalidate() {
    // For a parent 200 wide, anchors 0.25 and 0.75 and a size delta of -20, the width is 200 * 0.5
    // - 20 = 80. With a pivot of 0.5 the rectangle then begins at -40.
    const Vec2 size = ParentRect().Size() * (anchorMax_ - anchorMin_) + sizeDelta_;
    const Rect rect{-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
    // Below a stale matrix everything is stale already.
    if (worldIsStale_ && rect == rect_)
        return;
    // Stored before the children are visited, since they compute their own rectangles from it.
    rect_ = rect;
    worldIsStale_ = true;
    for (RectTransform* child : children_)
        child->Invalidate();
}

void RectTransform::DeclareFields(Fields& fields) {
    fields("anchorMin", anchorMin_);
    fields("anchorMax", anchorMax_);
    fields("pivot", pivot_);
    fields("anchoredPosition", anchoredPosition_);
    fields("sizeDelta", sizeDelta_);
    fields("depth", depth_);
    fields("localRotation", rotation_);
    fields("localScale", scale_);
    // These views go through the setters and are turned into the fields above, so they hold no
    // state of their own.
    fields.View<Vec2>("offsetMin", [this](Vec2 offset) { SetOffsetMin(offset); });
    fields.View<Vec2>("offsetMax", [this](Vec2 offset) { SetOffsetMax(offset); });
    fields.View<Vec3>("localPosition", [this](Vec3 position) { SetLocalPosition(position); });
}

// The declared fields are bound to the members and bypass the setters, so the unit rotation, the
// rectangle and the stale mark are restored here.
void RectTransform::OnFieldsSet() {
    rotation_ = glm::normalize(rotation_);
    Invalidate();
}

}  // namespace engine
