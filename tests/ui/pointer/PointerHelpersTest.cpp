/*
 * Feeds simulated touches to a 100 by 100 image on a 400 by 400 canvas and compares the callbacks
 * that fire, in order, with one expected string. Callbacks made by Note append to the shared
 * events string, so a missing, extra or misplaced event fails the comparison.
 */
#include <string>

#include <gtest/gtest.h>

#include "platform/toolkit/events/GraphicRaycaster.h"
#include "support/Frames.h"
#include "support/pixels/Stage.h"
#include "support/touch/Touches.h"
#include "ui/pointer/ButtonOnClick.h"
#include "ui/pointer/PointerHandler.h"

namespace {

using namespace engine;
using namespace test;
using QXGAME::QXBoard::PointerHandler;

class PointerHelpersTest : public testing::Test {
protected:
    PointerHelpersTest() { canvas.Owner().AddComponent<GraphicRaycaster>(); }

    Action Note(const char* event) {
        return [this, event] { events += event; };
    }

    // Members are initialised in the order of declaration: the image needs the canvas, and the
    // handler needs the image's object.
    Canvas& canvas = MakeCanvas(400, 400);
    SceneObject& object = AddImage(canvas, {0, 0, 100, 100}).Owner();
    PointerHandler& handler = *object.AddComponent<PointerHandler>();
    std::string events;
};

TEST_F(PointerHelpersTest, ADoubleClickUsesUpBothPresses) {
    handler.OnPointerDoubleClick = Note("double ");
    handler.OnPointerClick = Note("click ");
    // The second tap pairs with the first, so the third is a plain click although it also comes
    // after 0.25 seconds. The fourth comes too late at 0.5, and the fifth pairs with it.
    for (const float sincePress : {0.125f, 0.25f, 0.25f, 0.5f, 0.25f}) {
        StepFrames(1, sincePress - 2 * kFrameSeconds);
        Tap(object);
    }
    EXPECT_EQ(events, "click double click click click double click ");
}

TEST_F(PointerHelpersTest, AHoldIsAClickUnlessSomeoneListensForLongPresses) {
    handler.OnPointerClick = Note("click ");
    handler.onPointEnter = Note("enter ");
    handler.onPointExit = Note("exit ");
    handler.onSelect = Note("select ");
    handler.onDeslect = Note("deselect");
    const auto hold = [](float seconds) {
        Press({50, 50});
        StepSeconds(seconds);
        Release({50, 50});
    };
    // Nobody listens for long presses yet, so even two seconds count as a click. Once a listener
    // is set, 0.75 seconds is still a click, while two seconds give "long" and no click.
    hold(2);
    handler.OnPointerLongPress = Note("long ");
    hold(0.75f);
    hold(2);
    // A tap outside the image takes the selection away. Until then the object stays selected,
    // which is why "select" appears once for three holds.
    Tap({300, 300});
    EXPECT_EQ(events, "enter select click exit enter click exit enter long exit deselect");
}

TEST_F(PointerHelpersTest, ButtonOnClickIsEnlargedOnlyWhilePressed) {
    object.AddComponent<ButtonOnClick>();
    Press({50, 50});
    EXPECT_EQ(object.Transform().LocalScale(), Vec3(1.2f));
    // Deactivating the object in mid-press must not leave it enlarged.
    object.SetActive(false);
    Release({50, 50});
    EXPECT_EQ(object.Transform().LocalScale(), Vec3(1));
}

}  // namespace
