/*
 * Keeps a list of the enabled canvases and fits the roots among them to the screen in each frame's
 * layout phase. OnEnable and OnDisable maintain the list, which holds bare pointers and so depends
 * on the two being paired. Sorted picks from the same list the canvases that sort by themselves.
 * IsRoot, ScaleFactor and IsShowing rest on Parent, which caches its answer until the tree
 * changes.
 */
#include "platform/toolkit/canvas/Canvas.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/base/NeverDestroyed.h"
#include "platform/scene/Fields.h"
#include "platform/scene/FrameLoop.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Screen.h"
#include "platform/toolkit/canvas/CanvasScaler.h"

namespace engine {
namespace {

struct EnabledCanvases {
    EnabledCanvases() {
        // The system keeps a bare this, so the struct must stay at one address for as long as
        // frames run.
        FrameLoop::AddSystem(FrameLoop::Phase::Layout, [this] {
            for (Canvas* canvas : all)
                canvas->FitToScreen();
        });
    }

    std::vector<Canvas*> all;
};

std::vector<Canvas*>& Enabled() {
    return NeverDestroyed<EnabledCanvases>().all;
}

}  // namespace

std::vector<Canvas*> Canvas::Sorted() {
    std::vector<Canvas*> sorted;
    for (Canvas* canvas : Enabled()) {
        if ((canvas->overrideSorting_ || canvas->IsRoot()) && canvas->IsShowing())
            sorted.push_back(canvas);
    }
    // Wake numbers are unique, so the order is definite although the sort is not stable. Pairs (0,
    // 5), (1, 2) and (0, 3) come out as (0, 3), (0, 5), (1, 2).
    std::ranges::sort(sorted, {}, [](const Canvas* canvas) {
        return std::pair(canvas->sortingOrder_, canvas->wakeOrder_);
    });
    return sorted;
}

void Canvas::SetOverrideSorting(bool overrideSorting) {
    if (std::exchange(overrideSorting_, overrideSorting) != overrideSorting)
        Transform().MarkStructureChanged();
}

void Canvas::SetShaderChannels(int flags) {
    if (std::exchange(shaderChannels_, flags) != flags)
        Transform().MarkChanged();
}

float Canvas::ScaleFactor() const {
    // The question goes up to the root, so a scaler on a nested canvas has no effect.
    if (const Ref<Canvas> parent = Parent())
        return parent->ScaleFactor();
    const Ref<CanvasScaler> scaler = Owner().GetComponent<CanvasScaler>();
    return scaler && scaler->IsEnabled() ? scaler->ScaleFor(Vec2(Screen::Width(), Screen::Height())) : 1;
}

void Canvas::FitToScreen() {
    if (!IsRoot())
        return;
    RectTransform& transform = Transform();
    const Ref<RectTransform> parent = transform.Parent();
    const Vec2 screen(Screen::Width(), Screen::Height());
    const float scale = ScaleFactor();
    // Dividing by the parent's scale cancels it: a scale of 2 under a parent scaled by 4 gives a
    // local 0.5, and 2 in the world.
    const Vec3 localScale = scale / (parent ? parent->WorldScale() : Vec3(1));
    if (!std::isfinite(localScale.x + localScale.y + localScale.z))
        return;  // The parent is squeezed flat, and nothing can undo that.

    // With both anchors at one point the size delta is the size itself. A 1080 by 1920 screen at
    // scale 2 gives 540 by 960 units, centred on pixel (540, 960).
    transform.SetAnchorMin(Vec2(0.5f));
    transform.SetAnchorMax(Vec2(0.5f));
    transform.SetPivot(Vec2(0.5f));
    transform.SetSizeDelta(screen / scale);
    transform.SetLocalScale(localScale);
    transform.SetPosition({screen / 2.0f, 0});
}

void Canvas::DeclareFields(Fields& fields) {
    Component::DeclareFields(fields);
    fields("sortingOrder", sortingOrder_);
    fields("overrideSorting", overrideSorting_);
    fields("shaderChannels", shaderChannels_);
}

void Canvas::Awake() {
    static std::uint64_t woken = 0;
    wakeOrder_ = ++woken;
    Transform().MarkStructureChanged();  // Also a canvas that wakes disabled hides what lies below it.
}

void Canvas::OnEnable() {
    Enabled().push_back(this);
    // Without this the canvas would keep its old rectangle until the next layout phase.
    FitToScreen();
}

void Canvas::OnDisable() {
    std::erase(Enabled(), this);
}

void Canvas::OnDestroy() {
    // Canvases below may have cached this one as their parent; the mark makes them look again.
    Transform().MarkStructureChanged();
}

Ref<Canvas> Canvas::Parent() const {
    const RectTransform& root = Transform().Root();
    // Revisions of different trees can be equal by chance, so the root's id is compared too.
    if (root.Id() != treeRoot_ || root.StructureRevision() != treeStructure_) {
        // The search starts one level up, or the canvas would find itself.
        const Ref<RectTransform> above = Transform().Parent();
        parent_ = above ? above->Owner().GetComponentInParent<Canvas>() : nullptr;
        treeRoot_ = root.Id();
        treeStructure_ = root.StructureRevision();
    }
    return parent_;
}

bool Canvas::IsShowing() const {
    const Ref<Canvas> parent = Parent();
    return IsActiveAndEnabled() && (!parent || parent->IsShowing());
}

}  // namespace engine
