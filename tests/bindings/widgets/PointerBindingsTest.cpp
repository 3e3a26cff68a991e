/*
 * Tests the click, pointer, guide and layout helpers that scripts call on scene objects, using
 * simulated touches on a small canvas. Lua callbacks made by note() append words to one string,
 * and TakeEvents returns and clears it, so a test compares both which callbacks ran and in what
 * order. Several helpers are called both as methods of the object and as functions of
 * QXButtonClick.
 */
#include "platform/assets/Animator.h"
#include "platform/toolkit/graphics/RawImage.h"
#include "support/Frames.h"
#include "support/lua/LuaTest.h"
#include "support/touch/ScrollStage.h"
#include "support/touch/Touches.h"
#include "ui/guide/GuideMask.h"
#include "ui/pointer/PointerHandler.h"

namespace {

using namespace engine;
using namespace test;
using testing::HasSubstr;

/// A button of 60 by 80 in the lower left corner of a canvas of 400 by 400.
class PointerBindingsTest : public LuaTest {
protected:
    PointerBindingsTest() {
        SetGlobal("canvas", &canvas);
        SetGlobal("object", &object);
        Run(R"(canvas.owner:AddComponent("GraphicRaycaster")
               button = object:AddComponent("Button")
               events = ""
               function note(text) return function() events = events .. text .. " " end end)");
    }

    std::string TakeEvents() {
        return *Run("local text = events; events = ''; return text").As<std::string>();
    }

    // Both are set up before the constructor body hands their addresses to Lua.
    Canvas& canvas = MakeCanvas(400, 400);
    SceneObject& object = AddImage(canvas, {0, 0, 60, 80}).Owner();
};

TEST_F(PointerBindingsTest, ClickListenersComeAndGoAndEndWithTheirState) {
    // The function is kept in a global because RemoveListener needs the same function value that
    // was added.
    Run("a, click = note('a'), button.onClick; click:AddListener(a); click:AddListener(note('b'))");
    Tap(object);
    Run("button.onClick:RemoveListener(a)");
    Tap(object);
    EXPECT_EQ(TakeEvents(), "a b b ");

    // The button outlives the Lua state its listener came from, and the tap must not call into
    // that state. The new state needs its global set again.
    Relaunch();
    Tap(object);
    SetGlobal("object", &object);
    Run("click = object:GetComponent('Button').onClick; Engine.Destroy(object)");
    // Lets the destruction take effect, so that the event kept in "click" belongs to an object
    // that is gone.
    StepFrames();
    EXPECT_THAT(ErrorOf("click:RemoveAllListeners()"), HasSubstr("destroyed"));
}

TEST_F(PointerBindingsTest, PointerCallbacksNeedTheHandlerThatADoubleClickBrings) {
    const char* const wire = R"(
        object:AddPointerDown(function(event) kept = event; note("down")() end)
        QXButtonClick.AddPointerUp(object, note("up"))
        object:AddDragBegin(note("begin"))
        object:AddDrag(function(event) note(event.delta.x)() end)
        object:AddDragEnd(note("end")))";
    // Without a handler on the object these calls register nothing that a tap could reach, so the
    // same script runs again after AddDoubleClick.
    Run(wire);
    Tap(object);
    EXPECT_EQ(TakeEvents(), "");

    Run("button:AddDoubleClick(note('double'), 0.1)");
    // The 0.1 asked for is raised to 0.2.
    EXPECT_EQ(object.GetComponent<QXGAME::QXBoard::PointerHandler>()->DoubleInterval, 0.2f);
    Run(wire);
    Tap(object);
    Press({10, 10});
    MoveTo({30, 10});
    Release({30, 10});
    // The double click is reported on the second press, before the drag. The drag's delta is 30 -
    // 10, and "up" comes ahead of "end".
    EXPECT_EQ(TakeEvents(), "down up down double begin 20.0 up end ");
    // The kept event still has the position of the press, though the pointer went on to 30.
    EXPECT_TRUE(Eval<bool>("kept.position.x == 10 and kept.pressObject == object"));
}

TEST_F(PointerBindingsTest, OnlyAFirstFingerOutsideIsReported) {
    Run("object:AddComponent('UIPointerOtherAreaCall'):Init(nil, note('outside'))");
    Press({10, 10}, 0);
    // A second finger outside must go unreported while the first is on the button.
    Press({300, 300}, 1);
    Release({300, 300}, 1);
    Release({10, 10}, 0);
    Drag({300, 300}, {200, 200});
    EXPECT_EQ(TakeEvents(), "outside ");
}

TEST_F(PointerBindingsTest, MeasuresRectanglesAndClips) {
    object.AddComponent<Animator>()->SetController(std::make_shared<AnimatorController>(
        "Door", std::vector<AnimationClip>{{"Shut", 1}, {"Open", 2}, {"Open", 3}}));
    Run("Q, rect, animator = QXButtonClick, object.transform, object:GetComponent('Animator')");
    // Of two clips with the same name the first counts. Names are case sensitive, and an unknown
    // one gives 0.
    EXPECT_EQ(Eval<float>("Q.GetAnimLength(animator, 'Open')"), 2);
    EXPECT_EQ(Eval<float>("Q.GetAnimLength(animator, 'open')"), 0);
    // Half the diagonal of 60 by 80, which is 100.
    EXPECT_EQ(Eval<float>("Q.GetTargetRad(canvas, rect)"), 50);
    // The middle of the button, (30, 40), seen from the middle of the canvas, (200, 200). The
    // optional numbers below are added to it.
    EXPECT_EQ(Eval<Vec2>("Q.GetTargetCenter(canvas, rect)"), Vec2(-170, -160));
    EXPECT_EQ(Eval<Vec2>("Q.GetTargetCenter(canvas, rect, 10, 20)"), Vec2(-160, -140));
    // Lua counts corners from 1: the second is the upper left, the fourth the lower right.
    EXPECT_EQ(Eval<Vec3>("Q.GetWorldCorners(rect)[2]"), Vec3(0, 80, 0));
    EXPECT_EQ(Eval<Vec3>("Q.GetLocalCorners(rect)[4]"), Vec3(30, -40, 0));
}

TEST_F(PointerBindingsTest, AGuideLetsOnlyItsTargetBeTouched) {
    // Must run before the mask is added below, since the error is about having none.
    EXPECT_THAT(ErrorOf("object:ShowBackBtn()"), HasSubstr("GuideMask"));

    const Ref<SceneObject> guide = World::CreateDormant("Guide");
    // Stretches the guide over its whole parent, so that it covers both buttons.
    guide->Transform().SetAnchorMin(Vec2(0));
    guide->Transform().SetAnchorMax(Vec2(1));
    guide->AddComponent<RawImage>();
    guide->AddComponent<EventPenetrate>();
    SetGlobal("other", &AddImage(canvas, {200, 200, 50, 50}).Owner());
    SceneObject& mask = AddChild(canvas, {0, 0, 400, 400});
    mask.AddComponent<Canvas>();
    mask.AddComponent<GuideMask>()->InstanceGuide = guide;
    Run("button.onClick:AddListener(note('a')); other:AddComponent('Button').onClick:AddListener(note('b'))");

    // Each step starts from the guide the one before left behind. "a " means that of the two taps
    // only the one on the object got through, "b " only the one on the other button, and "a b "
    // that nothing was blocked. A destroyed target leaves the guide on its earlier one.
    const std::pair<const char*, const char*> steps[] = {
        {"object:CreateGuide('tip', true)", "a "},
        {"QXButtonClick.SetFalseGuideMask(false); assert(not QXButtonClick.GetGuide().active)", "a b "},
        {"other:CreateRectangleGuide(nil, false)", "b "},
        {"local gone = Engine.SceneObject(); Engine.DestroyImmediate(gone); QXButtonClick.ShowBackBtn(gone)",
         "b "},
        {"QXButtonClick.ShowBackBtn(object)", "a "},
        {"QXButtonClick.CloseGuideMask()", "a b "}};
    for (const auto& [code, clicks] : steps) {
        Run(code);
        // The guide gets a frame to take its new shape before the taps.
        StepFrames();
        Tap({30, 40});
        Tap({225, 225});
        EXPECT_EQ(TakeEvents(), clicks) << code;
    }
}

TEST_F(PointerBindingsTest, ScriptsBuildAndWatchAScrollingGrid) {
    MakeScrollView({200, 200}, {200, 600});
    Run(R"(local view = Engine.Find("List"):GetComponent("ScrollView")
           local grid = view.content.owner:AddComponent("GridLayout")
           grid.cellSize, grid.constraint, grid.constraintCount = {80, 60}, Engine.GridConstraint.FixedColumnCount, 1
           grid:SetPadding(5, 0, 10, 0)
           for i = 1, 2 do last = Engine.SceneObject("Cell", view.content) end
           view.onValueChanged:AddListener(function(value) seen = value.y end))");
    Drag({100, 50}, {100, 150});
    // The content is 400 higher than the window, so a drag of 100 moves it a quarter down from 1.
    EXPECT_EQ(Eval<float>("seen"), 0.75f);
    // The centre of the second cell: 5 + 80 / 2 across, and 10 + 60 + 60 / 2 down.
    EXPECT_EQ(Eval<Vec2>("last.transform.anchoredPosition"), Vec2(45, -100));
}

}  // namespace
