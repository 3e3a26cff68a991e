#include "platform/toolkit/events/GraphicRaycaster.h"

#include <map>

#include "platform/base/NeverDestroyed.h"
#include "platform/scene/FrameLoop.h"
#include "platform/toolkit/events/HitTest.h"
#include "platform/toolkit/events/Pointer.h"
#include "platform/toolkit/events/RaycastFilter.h"
#include "platform/toolkit/graphics/Drawing.h"

namespace engine {
namespace {

/// Asks the filters on the object and above it, as far as a canvas that sorts by itself.
bool PassesFilters(const SceneObject& object, Vec2 point) {
    for (const auto& component : object.Components()) {
        const auto* filter = AsActive<RaycastFilter>(*component);
        if (filter && !filter->IsRaycastLocationValid(point))
            return false;
    }
    const Ref<Canvas> canvas = object.GetComponent<Canvas>();
    const Ref<RectTransform> parent = object.Transform().Parent();
    return !parent || (canvas && canvas->OverrideSorting()) || PassesFilters(parent->Owner(), point);
}

bool TakesTouch(const ShownGraphic& shown, Vec2 point) {
    if (!shown.graphic->RaycastTarget() || (shown.clip && !shown.clip->Contains(point)) ||
        !ContainsScreenPoint(shown.graphic->Transform(), point))
        return false;
    const auto raycaster = shown.canvas->Owner().GetComponentInParent<GraphicRaycaster>();
    return raycaster && raycaster->IsActiveAndEnabled() && PassesFilters(shown.graphic->Owner(), point);
}

struct Pointers {
    Pointers() {
        FrameLoop::AddSystem(FrameLoop::Phase::Events, [this] { FollowTouches(); });
    }

    void FollowTouches() {
        for (const Touch& touch : Input::Touches()) {
            Ref<Graphic> hit;
            RunLoggingErrors([&] { hit = GraphicRaycaster::Raycast(touch.position); });
            byFinger[touch.finger].Follow(touch, hit ? &hit->Owner() : nullptr);
            if (touch.phase == TouchPhase::Ended)
                byFinger.erase(touch.finger);
        }
    }

    std::map<int, Pointer> byFinger;
};

}  // namespace

Ref<Graphic> GraphicRaycaster::Raycast(Vec2 screenPoint) {
    const std::vector<ShownGraphic> graphics = Drawing::ShownGraphics();
    for (auto shown = graphics.rbegin(); shown != graphics.rend(); ++shown) {
        if (TakesTouch(*shown, screenPoint))
            return shown->graphic;
    }
    return nullptr;
}

void GraphicRaycaster::OnEnable() {
    NeverDestroyed<Pointers>();
}

}  // namespace engine
