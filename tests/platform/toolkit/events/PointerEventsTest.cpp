/*
 * Feeds touches to a canvas and compares the calls its handlers receive, written down in order as
 * one string. The raycaster picks the graphic under the finger, and events go from there to the
 * nearest object upwards that handles them. Tests empty the shared log through TakeEvents, so what
 * each check sees is what happened since the previous one.
 */
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "platform/scene/Input.h"
#include "platform/toolkit/canvas/RectClip.h"
#include "platform/toolkit/controls/Button.h"
#include "platform/toolkit/events/GraphicRaycaster.h"
#include "platform/toolkit/events/RaycastFilter.h"
#include "platform/toolkit/events/Selection.h"
#include "support/Frames.h"
#include "support/Logs.h"
#include "support/pixels/Stage.h"
#include "support/touch/Touches.h"

namespace {

using namespace engine;
using namespace test;

// Shared by all handlers below, as "name.event" entries separated by blanks.
std::string events;

std::string TakeEvents() {
    return std::exchange(events, {});
}

void Note(const Component& component, const char* event) {
    events += (events.empty() ? "" : " ") + component.Name() + "." + event;
}

struct Pressable : Component, PressHandler, ClickHandler {
    void OnPointerDown(const PointerEventData&) override { Note(*this, "down"); }
    void OnPointerUp(const PointerEventData&) override { Note(*this, "up"); }
    void OnPointerClick(const PointerEventData&) override { Note(*this, "click"); }
};

struct Draggable : Component, DragHandler {
    void OnBeginDrag(const PointerEventData&) override { Note(*this, "begin"); }
    void OnDrag(const PointerEventData&) override { Note(*this, "drag"); }
    void OnEndDrag(const PointerEventData&) override { Note(*this, "end"); }
};

struct Watcher : Component, HoverHandler, SelectionHandler {
    void OnPointerEnter(const PointerEventData&) override { Note(*this, "enter"); }
    void OnPointerExit(const PointerEventData&) override { Note(*this, "exit"); }
    void OnSelect() override { Note(*this, "select"); }
    void OnDeselect() override { Note(*this, "deselect"); }
};

// As an ancestor of a graphic it also rejects touches for that graphic, as the first test shows.
struct RightHalfOnly : Component, RaycastFilter {
    bool IsRaycastLocationValid(Vec2 point) const override { return point.x >= 50; }
};

class PointerEventsTest : public testing::Test {
protected:
    // Makes a named image with the given handlers. It is fully transparent, which does not keep it
    // from being hit.
    template <class... Handlers>
    static SceneObject& Add(const Component& parent, Rect rect, std::string name) {
        SceneObject& object = AddImage(parent, rect, {0, 0, 0, 0}).Owner();
        object.SetName(std::move(name));
        (object.AddComponent<Handlers>(), ...);
        return object;
    }

    static std::string HitAt(Vec2 point) {
        const Ref<Graphic> hit = GraphicRaycaster::Raycast(point);
        return hit ? hit->Name() : "nothing";
    }

    Canvas& canvas = MakeCanvas(400, 400);
    // Without this component the canvas receives no touches.
    Ref<GraphicRaycaster> raycaster = canvas.Owner().AddComponent<GraphicRaycaster>();
};

TEST_F(PointerEventsTest, TheFrontmostGraphicThatWantsTheTouchIsHit) {
    Add(canvas, {0, 0, 100, 100}, "back");
    SceneObject& holder = AddChild(canvas, {0, 0, 80, 80});
    SceneObject& front = Add(holder.Transform(), {0, 0, 100, 100}, "front");
    // The front graphic reaches past its 80 by 80 holder and is hit there, since nothing clips it
    // yet.
    EXPECT_EQ(HitAt({90, 90}), "front");
    EXPECT_EQ(HitAt({110, 90}), "nothing");

    holder.AddComponent<RectClip>();
    holder.AddComponent<RightHalfOnly>();
    // (90, 90) is now outside the clip, (40, 60) is refused by the filter, and (60, 60) passes
    // both. A refused touch falls through to what lies behind.
    EXPECT_EQ(HitAt({90, 90}), "back");
    EXPECT_EQ(HitAt({40, 60}), "back");
    EXPECT_EQ(HitAt({60, 60}), "front");

    front.Transform().SetLocalScale(Vec3(0));
    EXPECT_EQ(HitAt({60, 60}), "back");
    front.Transform().SetLocalScale(Vec3(1));
    front.GetComponent<Image>()->SetRaycastTarget(false);
    EXPECT_EQ(HitAt({60, 60}), "back");

    Canvas& overlay = MakeCanvas(400, 400);
    Add(overlay, {0, 0, 400, 400}, "overlay");
    // The overlay does not take part until it has its own raycaster. With equal sorting order, the
    // canvas made later is in front.
    EXPECT_EQ(HitAt({60, 60}), "back");
    overlay.Owner().AddComponent<GraphicRaycaster>();
    EXPECT_EQ(HitAt({60, 60}), "overlay");
    overlay.SetSortingOrder(-1);
    EXPECT_EQ(HitAt({60, 60}), "back");
}

TEST_F(PointerEventsTest, AClickNeedsPressAndReleaseOnOneObject) {
    SceneObject& a = Add<Pressable>(canvas, {0, 0, 100, 100}, "a");
    // The label handles nothing, so a press on it belongs to "a". Press on the label and release
    // beside it are thus on one object and make a click.
    Add(a.Transform(), {0, 0, 50, 50}, "label");
    Add<Pressable>(canvas, {100, 0, 100, 100}, "b");

    Drag({25, 25}, {75, 75});
    EXPECT_EQ(TakeEvents(), "a.down a.up a.click");
    Drag({25, 25}, {150, 25});
    EXPECT_EQ(TakeEvents(), "a.down a.up");

    Press({25, 25}, 0);
    Press({150, 25}, 1);
    // Even when deactivated while pressed, "a" gets its up but no click; the other finger's press
    // on "b" is unaffected.
    a.SetActive(false);
    Release({25, 25}, 0);
    Release({150, 25}, 1);
    EXPECT_EQ(TakeEvents(), "a.down b.down a.up b.up b.click");
}

TEST_F(PointerEventsTest, ADragGoesToEveryHandlerOfTheNearestObjectAndCancelsTheClick) {
    SceneObject& outer = Add<Draggable>(canvas, {0, 0, 400, 400}, "outer");
    // Two handlers on one object are both called, hence the doubled entries below. The outer
    // object, though draggable too, hears nothing.
    SceneObject& list = Add<Draggable, Draggable>(outer.Transform(), {0, 0, 200, 200}, "list");
    Add<Pressable>(list.Transform(), {0, 0, 100, 100}, "cell");

    // A move of 9 is too short to start a drag and still counts as a click.
    Drag({50, 50}, {50, 59});
    EXPECT_EQ(TakeEvents(), "cell.down cell.up cell.click");

    Press({50, 50});
    // A move of 20 starts the drag: the cell gets its up first, and no click at the release.
    MoveTo({50, 70});
    // A frame without movement must not add another drag event.
    StepFrames();
    Release({50, 70});
    EXPECT_EQ(TakeEvents(), "cell.down cell.up list.begin list.begin list.drag list.drag list.end list.end");
}

TEST_F(PointerEventsTest, HoverAndSelectionFollowTheFinger) {
    SceneObject& outer = Add<Watcher>(canvas, {0, 0, 200, 200}, "outer");
    Add<Watcher>(outer.Transform(), {0, 0, 100, 100}, "inner");

    Drag({50, 50}, {150, 50});
    // Enter reaches the inner object and its parent, select just the inner one. Leaving the inner
    // rect ends its hover but not its selection.
    EXPECT_EQ(TakeEvents(), "inner.enter outer.enter inner.select inner.exit outer.exit");
    Tap({150, 50});
    EXPECT_EQ(TakeEvents(), "outer.enter inner.deselect outer.select outer.exit");
    Tap({300, 300});
    // A tap on empty space clears the selection.
    EXPECT_EQ(TakeEvents(), "outer.deselect");
    EXPECT_FALSE(Selection::Current());
}

TEST_F(PointerEventsTest, AButtonKeepsItsPressAndItsListenerMayFailOrDestroyEverything) {
    SceneObject& panel = Add<Pressable>(canvas, {0, 0, 200, 200}, "panel");
    const Ref<Button> button =
        Add<Button, Watcher>(panel.Transform(), {0, 0, 100, 100}, "b").GetComponent<Button>();
    int clicks = 0;
    button->onClick.Add([&] {
        if (++clicks == 1)
            throw Error("listener failed");
        // Destroys the button, its panel and the canvas while the button's own click is still
        // being delivered.
        World::DestroyImmediate(canvas.Owner());
    });

    button->interactable = false;
    // The disabled button still swallows the touch: the panel behind it must not hear of it, which
    // the last line checks.
    Tap({50, 50});
    EXPECT_EQ(clicks, 0);
    button->interactable = true;
    Tap({50, 50});
    // The exception is logged, and the button goes on working for the next tap.
    EXPECT_EQ(TakeErrors("listener failed"), 1);
    Tap({50, 50});
    Tap({50, 50});
    // The third tap finds nothing left to hit.
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(TakeEvents().find("panel"), std::string::npos);
}

}  // namespace
