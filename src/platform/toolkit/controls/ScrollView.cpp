/*
 * Moves the content within limits that CurrentTravel works out afresh from the present geometry.
 * The drag handlers follow a single finger, move the content at once and add up the distance;
 * LateUpdate turns that sum into a velocity, lets the content glide after release and raises
 * onValueChanged. Drags and glides both pass through MoveContent, which holds them to the limits.
 */
#include "platform/toolkit/controls/ScrollView.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/scene/Clock.h"
#include "platform/scene/Fields.h"
#include "platform/toolkit/canvas/RectClip.h"

namespace engine {
namespace {

/// The share of a glide's speed that is left after a second, and the speed at which it stops.
constexpr float kSpeedKeptPerSecond = 0.135f;
constexpr float kRestingSpeed = 1;

/// A drag's speed is averaged over about this long, so that a finger that has paused starts no glide.
constexpr float kSpeedWindowSeconds = 0.1f;

/// The bounds of `view` in the space of `space`. Exact when they are one and the same, as is usual.
Rect BoundsIn(const RectTransform& space, const RectTransform& view) {
    if (&space == &view)
        return view.LocalRect();
    // Corners 0 and 2 are opposite. The minimum and the absolute value keep the rectangle upright
    // when a mirrored transform swaps them.
    const auto corners = view.WorldCorners();
    const Vec2 a = space.InverseTransformPoint(corners[0]);
    const Vec2 b = space.InverseTransformPoint(corners[2]);
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(a.x - b.x), std::abs(a.y - b.y)};
}

}  // namespace

ScrollView::Travel ScrollView::CurrentTravel() const {
    if (!content)
        return {};
    const Vec2 position = content->AnchoredPosition();
    // Without a parent there is nothing to measure against, so equal limits leave no room to move.
    Travel travel{position, position, position};
    const Ref<RectTransform> parent = content->Parent();
    if (!parent)
        return travel;

    const Rect view = BoundsIn(*parent, ViewRect());
    const Vec2 pivot = content->Pivot();
    const Vec2 anchors = content->AnchorMin() + (content->AnchorMax() - content->AnchorMin()) * pivot;
    // The point in the parent's space from which the anchored position counts.
    const Vec2 anchorPoint = parent->LocalRect().Min() + parent->LocalRect().Size() * anchors;
    const Vec2 size = content->LocalRect().Size() * glm::abs(Vec2(content->LocalScale()));
    const Vec2 overflow = glm::max(size - view.Size(), 0.0f);
    const Vec2 rest = view.Min() + view.Size() * pivot - anchorPoint;
    // The pivot shares out the overflow. Content 800 high in a view of 500, with its pivot at the
    // top, has an overflow of 300: it may go from rest, where its top shows, to rest + 300, where
    // its bottom shows. Content that fits has both limits at rest.
    travel.min = rest - overflow * (1.0f - pivot);
    travel.max = rest + overflow * pivot;
    return travel;
}

Vec2 ScrollView::Overflow() const {
    const Travel travel = CurrentTravel();
    return travel.max - travel.min;
}

Vec2 ScrollView::NormalizedPosition() const {
    const Travel travel = CurrentTravel();
    // An axis without room reports its start: 0 is the left end and 1 the top.
    Vec2 normalized(0, 1);
    for (const int axis : {0, 1}) {
        if (travel.max[axis] > travel.min[axis])
            normalized[axis] = (travel.max - travel.position)[axis] / (travel.max - travel.min)[axis];
    }
    return normalized;
}

void ScrollView::SetNormalizedPosition(int axis, float position) {
    // Stops a glide on this axis, which would otherwise carry the content away from the position
    // set here.
    velocity_[axis] = 0;
    Travel travel = CurrentTravel();
    if (!(travel.max[axis] > travel.min[axis]))
        return;
    // Runs from max to min, the inverse of NormalizedPosition: 0 gives max and 1 gives min.
    travel.position[axis] = std::lerp(travel.max[axis], travel.min[axis], std::clamp(position, 0.0f, 1.0f));
    content->SetAnchoredPosition(travel.position);
}

Vec2 ScrollView::MoveContent(Vec2 step) {
    const Travel travel = CurrentTravel();
    Vec2 position = travel.position;
    for (const int axis : {0, 1}) {
        if (!(axis == 0 ? horizontal : vertical))
            continue;
        const float wanted = position[axis] + step[axis];
        position[axis] = std::min(std::max(wanted, travel.min[axis]), travel.max[axis]);
        // An edge ends the motion on its axis: with a limit of 300, a wanted 320 becomes 300 and
        // the velocity 0.
        if (position[axis] != wanted)
            velocity_[axis] = 0;
    }
    if (content)
        content->SetAnchoredPosition(position);
    // The distance really moved, so that pulling against an edge builds up no speed.
    return position - travel.position;
}

// Takes the screen point as a world point, which holds because a root canvas makes world units
// equal to screen pixels.
Vec2 ScrollView::ToContentParent(Vec2 screenPoint) const {
    const Ref<RectTransform> parent = content ? content->Parent() : nullptr;
    return parent ? Vec2(parent->InverseTransformPoint(Vec3(screenPoint, 0))) : screenPoint;
}

void ScrollView::OnDragPossible(const PointerEventData&) {
    // A touch halts a glide, but a second finger does not disturb a drag in progress.
    if (!finger_)
        StopMovement();
}

void ScrollView::OnBeginDrag(const PointerEventData& event) {
    if (finger_)
        return;
    finger_ = event.finger;
    // Starting from the press makes the first OnDrag include the distance covered before the drag
    // was recognised.
    fingerPosition_ = event.pressPosition;
}

void ScrollView::OnDrag(const PointerEventData& event) {
    if (finger_ != event.finger)
        return;
    const Vec2 from = std::exchange(fingerPosition_, event.position);
    // Both points are converted with the parent's present transform, so a parent that has moved
    // between events adds no false step. Several events in one frame add up.
    draggedThisFrame_ += MoveContent(ToContentParent(event.position) - ToContentParent(from));
}

void ScrollView::OnEndDrag(const PointerEventData& event) {
    // The velocity is left as it is, and LateUpdate glides on with it.
    if (finger_ == event.finger)
        finger_.reset();
}

void ScrollView::Awake() {
    // A viewport of no size with its anchors at one point is stretched over its parent.
    if (viewport && viewport->SizeDelta() == Vec2(0) && viewport->AnchorMin() == viewport->AnchorMax()) {
        viewport->SetAnchorMin(Vec2(0));
        viewport->SetAnchorMax(Vec2(1));
    }
}

void ScrollView::ClipViewport() {
    // The clip is added only when the view differs from the one seen last, not in each frame.
    if (content && std::exchange(clipped_, ViewRect()) != Ref<RectTransform>(ViewRect()))
        clipped_->Owner().GetOrAddComponent<RectClip>();
}

void ScrollView::LateUpdate() {
    ClipViewport();
    const float seconds = Clock::RealDeltaTime();
    const Vec2 dragged = std::exchange(draggedThisFrame_, Vec2(0));
    Vec2 glide(0);
    if (!inertia) {
        StopMovement();
    } else if (finger_) {
        // Frames of no length are skipped to avoid dividing by zero. A frame of 0.02 s has the
        // weight 0.2: the velocity keeps 80% of its old value and takes 20% of the finger's.
        if (seconds > 0)
            velocity_ = glm::mix(velocity_, dragged / seconds, std::min(seconds / kSpeedWindowSeconds, 1.0f));
    } else if (velocity_ != Vec2(0)) {
        // The power of the elapsed time makes the decay independent of the frame rate: 1000 falls
        // to 135 after one second, however many frames that takes.
        velocity_ *= std::pow(kSpeedKeptPerSecond, seconds);
        if (glm::length(velocity_) < kRestingSpeed)
            StopMovement();
        glide = velocity_ * seconds;
    }
    // Called even with a zero step, because it also brings the content back within limits that
    // have changed with its size or the view's.
    MoveContent(glide);

    // The limits are compared along with the position, so a change in the content's size is
    // reported too.
    if (const Travel travel = CurrentTravel(); content && std::exchange(reported_, travel) != travel)
        onValueChanged.Raise(NormalizedPosition());
}

void ScrollView::OnDisable() {
    // A finger left set would block later drags, since OnBeginDrag ignores a new one while another
    // is held.
    finger_.reset();
    StopMovement();
}

void ScrollView::DeclareFields(Fields& fields) {
    Component::DeclareFields(fields);
    fields("content", content);
    fields("viewport", viewport);
    fields("horizontal", horizontal);
    fields("vertical", vertical);
    fields("inertia", inertia);
}

}  // namespace engine
