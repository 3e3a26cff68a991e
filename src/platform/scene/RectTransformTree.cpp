// The half of RectTransform that keeps the tree.

#include <algorithm>
#include <cmath>

#include <fmt/core.h>

#include "platform/base/Errors.h"
#include "platform/base/Strings.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"

namespace engine {

// Keeps three things in step: the parent pointers, the child lists and World's lists of parentless
// transforms. A move runs CheckCanMoveTo first, since it may throw and nothing has changed yet,
// then Detach, Attach and a refresh of the activity flags. Changes are counted up the parent
// chain, so a reader can compare one ancestor's revision numbers to learn whether anything below
// it has changed.
RectTransform& RectTransform::Root() {
    return parent_ ? parent_->Root() : *this;
}

RectTransform& RectTransform::GetChild(int index) const {
    if (index < 0 || index >= ChildCount())
        throw RangeError(
            fmt::format("\"{}\" has {} children and none at index {}", Name(), ChildCount(), index));
    return *children_[index];
}

Ref<RectTransform> RectTransform::Find(std::string_view path) {
    RectTransform* at = this;
    // The walk never backtracks: among children of equal name the first is taken, even if only a
    // later one holds the rest of the path. Empty and "." segments stay in place, so "a//b" means
    // "a/b", and ".." above the top ends in null.
    for (const std::string_view name : Split(path, '/')) {
        if (name == "..") {
            at = at->parent_;
        } else if (!name.empty() && name != ".") {
            const auto found = std::ranges::find(at->children_, name, &RectTransform::Name);
            at = found != at->children_.end() ? *found : nullptr;
        }
        if (!at)
            break;
    }
    return at;
}

// A transform counts as within itself, so CheckCanMoveTo also refuses a transform as its own
// parent.
bool RectTransform::IsWithin(const RectTransform& ancestor) const {
    return this == &ancestor || (parent_ && parent_->IsWithin(ancestor));
}

void RectTransform::SetParent(Ref<RectTransform> parent, bool keepWorldPlacement) {
    RectTransform* const target = parent.IsMissing() ? nullptr : &*parent;
    if (target == parent_ || Owner().dying_)
        return;
    if (Owner().IsDormant() != (target && target->Owner().IsDormant()))
        throw ArgumentError("an object cannot move into or out of a template; instantiate the template");
    CheckCanMoveTo(target);

    // Read before Detach, while the old parent still determines them.
    const Vec3 position = Position();
    const Quat rotation = Rotation();
    Vec3 scale = WorldScale();
    // What leaves a kept tree for the top of the scene is still kept.
    Owner().kept_ = !target && Root().Owner().kept_;
    Detach();
    Attach(target);
    if (keepWorldPlacement) {
        const Vec3 parentScale = target ? target->WorldScale() : Vec3(1);
        // A world scale of 6 below a parent scale of 2 becomes a local 3. Where the parent's axis
        // is 0 there is nothing to divide by, so the local scale stays.
        for (int axis = 0; axis < 3; ++axis)
            scale[axis] = parentScale[axis] != 0 ? scale[axis] / parentScale[axis] : scale_[axis];
        // Scales that have overflowed leave no placement to keep, and the move must not stop halfway.
        const Vec3 local = target ? target->InverseTransformPoint(position) : position;
        // One infinite or NaN term spoils the whole sum, so a single test covers all six numbers.
        // If it fails, the old local values stay in force below the new parent.
        if (std::isfinite(local.x + local.y + local.z + scale.x + scale.y + scale.z)) {
            SetLocalPosition(local);
            SetRotation(rotation);
            SetLocalScale(scale);
        }
    }
    SceneObject::RefreshActivity({&Owner()});
}

int RectTransform::SiblingIndex() const {
    const auto& siblings = Siblings();
    return static_cast<int>(std::ranges::find(siblings, this) - siblings.begin());
}

void RectTransform::SetSiblingIndex(int index) {
    if (Owner().dying_)
        return;
    auto& siblings = Siblings();
    // The list holds at least this transform, so the upper bound is never negative.
    index = std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
    if (siblings[index] == this)
        return;
    // The index is the place in the finished list: moving A to 1 in A, B, C leaves B, C and then
    // gives B, A, C.
    std::erase(siblings, this);
    siblings.insert(siblings.begin() + index, this);
    MarkStructureChanged();
}

void RectTransform::MarkChanged() {
    for (RectTransform* at = this; at; at = at->parent_)
        ++at->treeRevision_;
}

void RectTransform::MarkStructureChanged() {
    for (RectTransform* at = this; at; at = at->parent_) {
        ++at->treeRevision_;
        ++at->structureRevision_;
    }
}

// The list is chosen by parent_ and the dormant flag, so neither may change while the transform
// stands in a list, except between Detach and Attach.
std::vector<RectTransform*>& RectTransform::Siblings() const {
    return parent_ ? parent_->children_ : World::Tops(Owner().IsDormant());
}

// The parent is set first because Siblings() and the revision walk both follow it.
void RectTransform::Attach(RectTransform* parent) {
    parent_ = parent;
    Siblings().push_back(this);
    Invalidate();
    MarkStructureChanged();
}

void RectTransform::Detach() {
    // Must run while parent_ is still set, or the old ancestors would not learn of the loss.
    MarkStructureChanged();
    // From both ends: a new object stands at the back, and a scene is taken down from the front.
    auto& siblings = Siblings();
    auto front = siblings.begin();
    auto back = siblings.end() - 1;
    // There is no end test, so the transform has to be in the list. At index 8 of 10 it is found
    // after one step, from the back.
    for (; *front != this && *back != this; --back)
        ++front;
    siblings.erase(*front == this ? front : back);
    parent_ = nullptr;
}

void RectTransform::CheckCanMoveTo(const RectTransform* parent) const {
    if (parent && parent->Owner().dying_)
        throw NullReferenceError("the parent is being destroyed");
    if (parent && parent->IsWithin(*this))
        throw ArgumentError("an object cannot be moved below itself");
    // Levels in the moved tree plus the new ancestors: a tree 3 high below a parent on the second
    // level makes 5.
    int depth = Height();
    for (; parent; parent = parent->parent_)
        ++depth;
    if (depth > kMaxDepth)
        throw RangeError(fmt::format("objects cannot be nested more than {} deep", kMaxDepth));
}

int RectTransform::Height() const {
    int below = 0;
    for (const RectTransform* child : children_)
        below = std::max(below, child->Height());
    return below + 1;
}

}  // namespace engine
