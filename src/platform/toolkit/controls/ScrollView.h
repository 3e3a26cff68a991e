#pragma once

#include <optional>

#include "platform/base/Event.h"
#include "platform/toolkit/events/Handlers.h"

namespace engine {

/// Lets the user drag a content about behind a viewport, which it gives a RectClip.
///
/// Along an axis that scrolls, the content is kept from leaving a gap at either edge; one that is smaller
/// than the viewport rests where their pivots' fractions line up. Without a content the view does nothing.
class ScrollView : public Component, public DragHandler {
public:
    Ref<RectTransform> content;

    /// Without one, the view's own rectangle serves. One that a template leaves without any size is spread
    /// over its parent, as it would hide everything.
    Ref<RectTransform> viewport;

    bool horizontal = true;
    bool vertical = true;

    /// Whether the content glides on after a drag.
    bool inertia = true;

    /// Raised with the normalized position late in each frame in which the content has moved or the room for
    /// moving it has changed, whoever caused it.
    Event<Vec2> onValueChanged;

    RectTransform& ViewRect() const { return viewport ? *viewport : Transform(); }

    /// How far the content can travel along each axis, in its parent's units.
    Vec2 Overflow() const;

    /// (0, 0) shows the content's lower left and (1, 1) its upper right. Along an axis without overflow the
    /// position is that of the upper left.
    Vec2 NormalizedPosition() const;

    /// Axis 0 is x and axis 1 is y. Ends the glide along that axis.
    void SetNormalizedPosition(int axis, float position);

    void StopMovement() { velocity_ = Vec2(0); }

    void OnDragPossible(const PointerEventData& event) override;
    void OnBeginDrag(const PointerEventData& event) override;
    void OnDrag(const PointerEventData& event) override;
    void OnEndDrag(const PointerEventData& event) override;
    void DeclareFields(Fields& fields) override;

private:
    /// The content's anchored position, and the ends between which it may lie.
    struct Travel {
        Vec2 position{0};
        Vec2 min{0};
        Vec2 max{0};

        bool operator==(const Travel&) const = default;
    };

    void Awake() override;
    void OnEnable() override { ClipViewport(); }
    void LateUpdate() override;
    void OnDisable() override;

    void ClipViewport();
    Travel CurrentTravel() const;
    Vec2 ToContentParent(Vec2 screenPoint) const;

    /// As far as the axes and the edges allow. Returns how far that was.
    Vec2 MoveContent(Vec2 step);

    Ref<RectTransform> clipped_;
    std::optional<int> finger_;
    Vec2 fingerPosition_{0};
    Vec2 draggedThisFrame_{0};
    Vec2 velocity_{0};
    std::optional<Travel> reported_;
};

}  // namespace engine
