#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/base/Geometry.h"
#include "platform/scene/Component.h"

namespace engine {

/// A scene object's place: its parent and children, and a rectangle within the parent's rectangle. Every
/// object has exactly one; until it is given a size it is a point.
///
/// The state is anchors, pivot, anchored position, size delta, depth, rotation and scale. Offsets, local
/// position and world position are views of it. Setting an equal value changes nothing, and a value that is
/// not finite is an ArgumentError.
class RectTransform final : public Component {
public:
    /// How deep a tree may be. It keeps every recursive walk within the stack.
    static constexpr int kMaxDepth = 256;

    // The tree. Inactive children count like any other.

    Ref<RectTransform> Parent() const { return parent_; }
    RectTransform& Root();
    int ChildCount() const { return static_cast<int>(children_.size()); }

    /// Throws RangeError.
    RectTransform& GetChild(int index) const;

    /// The live list, in drawing order. Copy it if anything that you call could change the tree.
    const std::vector<RectTransform*>& Children() const { return children_; }

    /// The descendant at a path of names such as "Viewport/Content"; ".." is the parent and "." this one.
    Ref<RectTransform> Find(std::string_view path);

    /// Whether this is `ancestor` or lies below it.
    bool IsWithin(const RectTransform& ancestor) const;

    /// Makes this the last child of `parent`, or with none an object at the top of the scene. It keeps either
    /// its place in the world or its local values. Nothing happens for the present parent, or to an object
    /// that is being destroyed. Throws for a parent that is destroyed, lies below this, or is across the line
    /// between the scene and a template.
    void SetParent(Ref<RectTransform> parent, bool keepWorldPlacement = true);

    int SiblingIndex() const;

    /// Takes this out of its siblings and inserts it so that it ends at `index`, or at the nearest end.
    void SetSiblingIndex(int index);

    // The rectangle.

    Vec2 AnchorMin() const { return anchorMin_; }
    Vec2 AnchorMax() const { return anchorMax_; }
    Vec2 Pivot() const { return pivot_; }

    /// From the anchors' reference point to the pivot.
    Vec2 AnchoredPosition() const { return anchoredPosition_; }

    /// The size beyond the span of the anchors.
    Vec2 SizeDelta() const { return sizeDelta_; }

    /// From the lower left anchor to the lower left corner, and likewise for the upper right.
    Vec2 OffsetMin() const { return anchoredPosition_ - sizeDelta_ * pivot_; }
    Vec2 OffsetMax() const { return anchoredPosition_ + sizeDelta_ * (1.0f - pivot_); }

    /// In this transform's own space, whose origin is the pivot.
    const Rect& LocalRect() const { return rect_; }

    void SetAnchorMin(Vec2 anchor);
    void SetAnchorMax(Vec2 anchor);
    void SetPivot(Vec2 pivot);
    void SetAnchoredPosition(Vec2 position);
    void SetSizeDelta(Vec2 size);
    void SetOffsetMin(Vec2 offset);
    void SetOffsetMax(Vec2 offset);

    // The pivot, in the parent's space and in the world.

    Vec3 LocalPosition() const { return {AnchorPoint() + anchoredPosition_, depth_}; }
    Quat LocalRotation() const { return rotation_; }
    Vec3 LocalScale() const { return scale_; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalScale(Vec3 scale);

    Vec3 Position() const { return LocalToWorld()[3]; }
    Quat Rotation() const;

    /// The product of the scales from the root down; exact unless rotations lie between uneven scales.
    Vec3 WorldScale() const;
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);

    const Mat4& LocalToWorld() const;
    Vec3 TransformPoint(Vec3 local) const { return LocalToWorld() * Vec4(local, 1); }

    /// An axis with a scale of 0 cannot be undone, and gives 0.
    Vec3 InverseTransformPoint(Vec3 world) const;

    /// Clockwise from the lower left.
    std::array<Vec3, 4> LocalCorners() const;
    std::array<Vec3, 4> WorldCorners() const;

    // Counters by which a cache, such as a canvas's meshes, learns that it is stale.

    /// Changes with this transform's rectangle and world matrix.
    std::uint64_t PlacementRevision() const;

    /// Changes when, here or below, objects come, go or change order, or a component is enabled or disabled.
    std::uint64_t StructureRevision() const { return structureRevision_; }

    /// Changes with StructureRevision, with any value set here or below, and with MarkChanged.
    std::uint64_t TreeRevision() const { return treeRevision_; }

    void MarkChanged();
    void MarkStructureChanged();

    void DeclareFields(Fields& fields) override;
    void OnFieldsSet() override;

private:
    friend class SceneObject;
    friend class World;

    RectTransform() = default;

    /// The list that this stands in: the parent's children, or the tops of the scene or of the templates.
    std::vector<RectTransform*>& Siblings() const;
    void Attach(RectTransform* parent);
    void Detach();
    void CheckCanMoveTo(const RectTransform* parent) const;
    int Height() const;

    Rect ParentRect() const { return parent_ ? parent_->rect_ : Rect{}; }
    Vec2 AnchorPoint() const;
    void SetOffsets(Vec2 min, Vec2 max);

    template <class T>
    void Assign(T& member, const T& value);

    /// Brings the rectangle up to date, and the world matrix out of date, here and below.
    void Invalidate();

    RectTransform* parent_ = nullptr;
    std::vector<RectTransform*> children_;

    Vec2 anchorMin_{0.5f};
    Vec2 anchorMax_{0.5f};
    Vec2 pivot_{0.5f};
    Vec2 anchoredPosition_{0};
    Vec2 sizeDelta_{0};
    float depth_ = 0;
    Quat rotation_{1, 0, 0, 0};
    Vec3 scale_{1};

    Rect rect_;
    mutable bool worldIsStale_ = true;
    mutable Mat4 localToWorld_{1};
    mutable std::uint64_t placementRevision_ = 0;
    std::uint64_t structureRevision_ = 1;
    std::uint64_t treeRevision_ = 1;
};

}  // namespace engine
