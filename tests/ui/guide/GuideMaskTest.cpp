/*
 * Checks the guide masks, which dim the screen around one target and let touches through to that
 * target alone. The fixture puts two buttons on a game canvas and the mask on a second canvas
 * above it. Tests drive the mask mostly through Lua, step frames, then look at the material, the
 * rendered pixels and the button a tap reached. QXGuideMask gets most of the tests, and the last
 * one covers GuideMask.
 */
#include "platform/toolkit/canvas/CanvasScaler.h"
#include "platform/toolkit/controls/Button.h"
#include "platform/toolkit/events/GraphicRaycaster.h"
#include "platform/toolkit/text/Text.h"
#include "support/Folders.h"
#include "support/Frames.h"
#include "support/lua/LuaTest.h"
#include "support/pixels/Pixels.h"
#include "support/pixels/Stage.h"
#include "support/touch/Touches.h"
#include "ui/guide/GuideMask.h"
#include "ui/guide/QXGuideMask.h"

namespace {

using namespace engine;
using namespace test;

// The centres of the two buttons: 120 + 160 / 2 = 200 and 240 + 120 / 2 = 300 for the target.
constexpr Vec2 kOnTarget{200, 300};
constexpr Vec2 kOnOther{600, 200};

/// A screen of 800x600 with two white buttons, and over it the mask's canvas, on which a unit is two pixels.
class GuideMaskTest : public LuaTest {
protected:
    GuideMaskTest() {
        const Canvas& game = MakeCanvas(800, 600);
        game.Owner().AddComponent<GraphicRaycaster>();
        AddImage(game, {0, 0, 800, 600}, {0.4f, 0.6f, 0.8f, 1});
        target = AddButton(game, {120, 240, 160, 120}, "target");
        other = AddButton(game, {560, 160, 80, 80}, "other");
        SetGlobal("target", target);
        SetGlobal("other", other);

        maskObject = MakeCanvas(800, 600).Owner();
        maskObject->AddComponent<CanvasScaler>()->scaleFactor = 2;
        // What the mask dims keeps a quarter of its colour: 102, 153, 204 becomes 26, 38, 51, and
        // white becomes 64.
        material->SetFloat("_Translucency", 0.25f);
        StepFrames();
    }

    Ref<SceneObject> AddButton(const Component& parent, Rect rect, const std::string& name) {
        SceneObject& object = AddImage(parent, rect).Owner();
        object.AddComponent<Button>()->onClick.Add([this, name] { clicked = name; });
        return object;
    }

    // Puts on the object what a mask works with. An empty tip name leaves out the tip.
    void AddGuideParts(SceneObject& object, const std::string& tipName) {
        object.AddComponent<RawImage>()->SetMaterial(material);
        object.AddComponent<EventPenetrate>();
        object.AddComponent<Button>();
        Image& pointer = AddImage(object.Transform(), {0, 0, 8, 8}, {1, 0, 0, 1});
        pointer.Owner().SetName("Guide");
        // The pointer lies over the target, and must not take the taps meant for it.
        pointer.SetRaycastTarget(false);
        if (!tipName.empty())
            AddChild(AddChild(object.Transform(), {100, 20, 200, 40}, "GuideTip").Transform(),
                     {0, 0, 200, 40}, tipName)
                .AddComponent<Text>();
    }

    // A dormant object to be cloned, with anchors that stretch it over its whole parent.
    Ref<SceneObject> MakeGuideTemplate(const std::string& tipName) {
        const Ref<SceneObject> guide = World::CreateDormant("Clone");
        guide->Transform().SetAnchorMin(Vec2(0));
        guide->Transform().SetAnchorMax(Vec2(1));
        AddGuideParts(*guide, tipName);
        return guide;
    }

    /// Scripts know it as `mask`.
    QXGuideMask& MakeLiveMask() {
        // The Lua function `finish` counts its calls in `finished`, which the tests read back.
        AddGuideParts(*maskObject, "TipsText");
        QXGuideMask& mask = *maskObject->AddComponent<QXGuideMask>();
        Run("mask = QXGuideMask.Instance; finished = 0; function finish() finished = finished + 1 end");
        return mask;
    }

    std::string WhatATapReaches(Vec2 point) {
        // Reset first, so that a tap no button receives is not mistaken for the one before.
        clicked = "nothing";
        Tap(point);
        return clicked;
    }

    std::string TipAt(std::string_view path) {
        return maskObject->Transform().Find(path)->Owner().GetComponent<Text>()->GetText();
    }

    // The sample project's own shader, so the pixel checks cover it too.
    std::shared_ptr<Material> material = std::make_shared<Material>(
        "GuideMask",
        std::make_shared<Shader>("GuideMask",
                                 ReadText(SourcePath("sample/Assets/GameRes/Effects/GuideMask.shader"))));
    Ref<SceneObject> target, other, maskObject;
    std::string clicked;
};

TEST_F(GuideMaskTest, ACircleShrinksOntoItsTargetAndFinishesOnce) {
    MakeLiveMask();
    Run("mask:CreateCircleMaskoffset(target, 10, finish, '点击这里 Tap here', true)");
    // The origin is in canvas units from the middle of the screen. The target's centre is 200
    // pixels left of it and level with it, which at two pixels a unit gives -100 and 0. The third
    // number is the radius, which is still large here.
    EXPECT_EQ(material->GetVector("_Origin"), Vec4(-100, 0, 1060, 20));
    EXPECT_EQ(TipAt("GuideTip/TipsText"), "点击这里 Tap here");

    StepFrames(14);
    EXPECT_EQ(Eval<int>("finished"), 0);
    StepFrames(30);
    EXPECT_EQ(Eval<int>("finished"), 1);
    // The radius nears its end value gradually, so a range is checked.
    EXPECT_THAT(material->GetVector("_Origin").z, testing::AllOf(testing::Gt(75), testing::Le(85)));

    const Pixels pixels = RenderFrame().Save("guide-circle");
    // The pointer marks the centre. The next point is 110 pixels, or 55 units, away and inside the
    // circle; the one after is about 92 units away and outside it.
    EXPECT_THAT(pixels.At(200, 300), IsColor(255, 0, 0));
    EXPECT_THAT(pixels.At(200, 410), IsColor(102, 153, 204));
    EXPECT_THAT(pixels.At(330, 430), IsColor(26, 38, 51));
    EXPECT_THAT(pixels.At(600, 200), IsColor(64, 64, 64));
}

TEST_F(GuideMaskTest, ARectangleIsThereAtOnceAndFinishesInTheNextFrame) {
    MakeLiveMask();
    Run("mask:CreateRectangleMask(target, finish, 'A rectangle', false)");
    // The callback does not run inside the call. The frame that RenderFrame steps delivers it.
    EXPECT_EQ(Eval<int>("finished"), 0);

    const Pixels pixels = RenderFrame().Save("guide-rectangle");
    // Opposite corner pixels of the target, as 120 + 160 - 1 = 279 and 240 + 120 - 1 = 359. With
    // no undimmed background anywhere, the hole fits the target exactly.
    EXPECT_THAT(pixels.At(120, 240), IsColor(255, 255, 255));
    EXPECT_THAT(pixels.At(279, 359), IsColor(255, 255, 255));
    EXPECT_EQ(pixels.Count(IsColor(102, 153, 204, 0)), 0);
    // The last argument, false, leaves the pointer hidden.
    EXPECT_EQ(pixels.Count(IsColor(255, 0, 0)), 0);
    EXPECT_EQ(Eval<int>("finished"), 1);
    StepFrames(3);
    EXPECT_EQ(Eval<int>("finished"), 1);
}

TEST_F(GuideMaskTest, OnlyTheTargetCanBeTouched) {
    MakeLiveMask();
    Run("mask:CreateRectangleMask(other, finish, 'gone', true); mask:ShowBackBtn(target)");
    // ShowBackBtn takes over from the rectangle: the background is undimmed everywhere outside the
    // two buttons, yet the mask still blocks all but its new target.
    EXPECT_EQ(RenderFrame().Count(IsColor(102, 153, 204)), 800 * 600 - 160 * 120 - 80 * 80);
    EXPECT_EQ(WhatATapReaches(kOnTarget), "target");
    EXPECT_EQ(WhatATapReaches(kOnOther), "nothing");
    StepFrames(30);
    // The rectangle's callback was dropped along with it.
    EXPECT_EQ(Eval<int>("finished"), 0);
    Run("assert(mask:GetComponent('EventPenetrate'):IsRaycastLocationValid({600, 200}, nil))");

    // The second call replaces the first callback; `error` would raise if it ran. Without a target
    // the mask takes the tap itself and calls `finish`.
    Run("mask:CreateMaskClick(error, nil, true); mask:CreateMaskClick(finish, nil, false); "
        "mask:SetTargetNil()");
    EXPECT_EQ(WhatATapReaches(kOnTarget), "nothing");
    EXPECT_EQ(Eval<int>("finished"), 1);

    Run("mask:SetFalseGuide(false)");
    EXPECT_EQ(WhatATapReaches(kOnOther), "other");
}

TEST_F(GuideMaskTest, AFinishCallbackMayShowTheNextGuideOrDestroyTheMask) {
    MakeLiveMask();
    // Each callback runs while the mask is still finishing the guide before it. The new guide must
    // survive that, and the last callback destroys the mask outright. Four guides give four calls.
    Run(R"(
        local function last() finish(); Engine.DestroyImmediate(mask.owner) end
        local function third() finish(); mask:CreateRectangleMask(target, last, nil, true) end
        local function second() finish(); mask:CreateRectangleMask(other, third, nil, true) end
        local function first() finish(); mask:CreateCircleMaskPos(other, 0, 4, 6, second, nil) end
        mask:CreateCircleMaskoffset(target, 0, first, nil, true))");
    StepFrames(60);
    EXPECT_EQ(Eval<int>("finished"), 4);
    // The fixture holds the material too, so it can still be read after the mask is gone.
    EXPECT_EQ(material->GetVector("_Origin"), Vec4(0));
}

TEST_F(GuideMaskTest, WithoutATargetOnlyARectangleShows) {
    MakeLiveMask();
    // A missing and a destroyed target are treated alike: circles and the back button leave the
    // closed mask closed and call nothing. The rectangle shows without a hole, blocks every tap
    // tried and finishes, which is the single call counted.
    Run(R"(
        mask:CloseGuideMask()
        Engine.DestroyImmediate(other)
        mask:CreateCircleMaskoffset(nil, 0, finish, '', true)
        mask:CreateCircleMaskPos(other, 0, 0, 0, finish, '')
        mask:ShowBackBtn(other)
        assert(not mask.owner.active)
        mask:CreateRectangleMask(other, finish, '', false))");
    EXPECT_EQ(WhatATapReaches(kOnTarget), "nothing");
    EXPECT_EQ(Eval<int>("finished"), 1);
}

TEST_F(GuideMaskTest, AfterACloseOneCloneTakesOver) {
    MakeLiveMask().InstanceGuide = MakeGuideTemplate("");
    // Closing retires the mask's own guide, and the next one uses a clone of the template. Three
    // rounds must share that clone: the children are the mask's own pointer and tip, and the one
    // clone.
    Run(R"(
        mask:CreateRectangleMask(target, nil, 'own', true)
        for _ = 1, 3 do
            mask:CloseGuideMask()
            assert(not mask.owner.active)
            mask:CreateRectangleMask(other, nil, 'cloned', true)
        end
        assert(mask:GetGuide().name == 'Clone' and mask.transform.childCount == 3))");

    const Pixels pixels = RenderFrame();
    EXPECT_THAT(pixels.At(200, 300), IsColor(64, 64, 64));
    EXPECT_THAT(pixels.At(600, 200), IsColor(255, 0, 0));
    // The template was made without a tip, so the text goes to the mask's own.
    EXPECT_EQ(TipAt("GuideTip/TipsText"), "cloned");
    EXPECT_EQ(WhatATapReaches(kOnOther), "other");
    EXPECT_EQ(WhatATapReaches(kOnTarget), "nothing");
}

TEST_F(GuideMaskTest, TheOlderMaskMakesItsGuideWhenShownAndDestroysItWhenClosed) {
    maskObject->AddComponent<GuideMask>();
    GuideMask& mask = *GuideMask::Instance;
    // Without a template there is nothing to make a guide from.
    EXPECT_THROW(mask.ShowBackBtn(target), NullReferenceError);
    mask.InstanceGuide = MakeGuideTemplate("Tips");
    // No target, so no guide is made.
    mask.CreateRectangleMaskoffset(nullptr, nullptr, "", true);
    EXPECT_FALSE(mask.GetGuide());

    mask.CreateCircleMaskPos(target, 0, 20, -40, nullptr, "tip");
    // The offset is in pixels from the target's centre: 200 + 20 and 300 - 40.
    EXPECT_EQ(maskObject->Transform().Find("Clone/Guide")->Position(), Vec3(220, 260, 0));
    EXPECT_EQ(TipAt("Clone/GuideTip/Tips"), "tip");
    EXPECT_EQ(WhatATapReaches(kOnOther), "nothing");

    mask.CloseGuideMask();
    // The clone is gone only after a frame has passed.
    StepFrames();
    EXPECT_FALSE(mask.GetGuide());
    EXPECT_EQ(WhatATapReaches(kOnOther), "other");
}

}  // namespace
