/*
 * Drives scene objects, components, assets, tasks and tweens from Lua and checks what both sides
 * see afterwards. Tests put host objects into globals with SetGlobal, run chunks that share the
 * globals, and step frames where the engine works later, as with destruction, waits and tweens.
 * ErrorOf runs a chunk that must fail and gives its message.
 */
#include <fmt/format.h>

#include "platform/assets/FileAssets.h"
#include "platform/assets/Template.h"
#include "platform/scene/Application.h"
#include "platform/scene/World.h"
#include "support/Frames.h"
#include "support/lua/LuaTest.h"

namespace {

using namespace engine;
using testing::HasSubstr;
using EngineBindingsTest = test::LuaTest;

TEST_F(EngineBindingsTest, BuildsSearchesAndDestroysATree) {
    // The copy inherits the offset (3, 4) * 2 = (6, 8), hence the magnitude of 10. It is inactive,
    // so Engine.Find misses it while the parent's transform still finds it. Destroy waits for the
    // frame, which is why child is still there at the end.
    Run(R"(
        root = Engine.SceneObject("Root")
        child = Engine.SceneObject("Child", root.transform)
        child.transform.anchoredPosition = Engine.Vector2(3, 4) * 2
        local copy = Engine.Instantiate(child, root)
        copy.name, copy.active = "Copy", false

        local transform = Engine.Find("Root"):GetComponent("RectTransform")
        assert(transform.childCount == 2 and transform:GetChild(1).name == "Copy" and not Engine.Find("Copy"))
        assert(transform:Find("Copy").owner == copy and copy.transform.anchoredPosition.magnitude == 10)
        assert(copy.transform.localPosition == Engine.Vector3(6, 8, 0) and Engine.Vector2() ~= Engine.Vector3())
        Engine.Destroy(root)
        assert(not Engine.IsNull(child))
    )");
    test::StepFrames();
    // Destroying root a second time must raise no error, and Quit records the status without
    // ending the process.
    Run("assert(Engine.IsNull(child) and Engine.Time.frameCount == 1) Engine.Destroy(root) "
        "Engine.Application.Quit(3)");
    EXPECT_EQ(Application::ExitStatus(), 3);
    EXPECT_THAT(ErrorOf("return child.name"), HasSubstr("Engine.SceneObject.name: bad object"));
    EXPECT_THAT(ErrorOf("Engine.Destroy(1)"), HasSubstr("Engine.Destroy: expected a scene object"));
    EXPECT_THAT(ErrorOf("Engine.SceneObject():AddComponent('No')"), HasSubstr("no component type 'No'"));
}

TEST_F(EngineBindingsTest, ScriptsAddOnlyTheComponentsThatTheyCanReach) {
    Run(R"(
        object = Engine.SceneObject("x")
        for _, type in ipairs {"Image", "GraphicRaycaster", "QXGameCircleScrollView", "QXGAME.QXBoard.SoundManager"} do
            assert(object:AddComponent(type) == object:GetComponent(type), type)
        end
    )");
    for (const char* type :
         {"SluaEngine", "Main", "GameLoading", "NoticeBoxPanel", "FaceManager", "StateMachineManager",
          "LuaMonoBehavior", "GameObjectPoolManager", "LogViewer"}) {
        EXPECT_THAT(ErrorOf(fmt::format("object:AddComponent('{}')", type)),
                    HasSubstr(fmt::format("AddComponent: scripts cannot add the component type '{}'", type)));
        // A refusal must leave nothing attached, so the component may not be found afterwards.
        EXPECT_TRUE(Eval<bool>(fmt::format("object:GetComponent('{}') == nil", type))) << type;
    }
}

TEST_F(EngineBindingsTest, AssetsArriveAsTheirOwnType) {
    // Held as a plain Asset, so the script sees text and bytes only if the binding goes by the
    // object's actual type.
    const std::shared_ptr<Asset> text = std::make_shared<TextAsset>("poem", ToBytes("rain"));
    SetGlobal("text", text);
    SetGlobal("template", std::make_shared<Template>("Card", World::CreateDormant("Card")));
    Run(R"(
        assert(text.name == "poem" and text.text == "rain" and #text.bytes == 4)
        assert(Engine.Instantiate(template).activeInHierarchy)
    )");
    text->MarkDestroyed();
    EXPECT_TRUE(Eval<bool>("Engine.IsNull(text)"));
}

TEST_F(EngineBindingsTest, RunsATaskThatTheHostReturned) {
    SetGlobal("first", WaitSeconds(0.5f));
    SetGlobal("second", WaitSeconds(5));
    Run(R"(
        Engine.StartTask(first, function() done = true end)
        handle = Engine.SceneObject().transform:StartTask(second)
    )");
    test::StepSeconds(0.25f);
    EXPECT_TRUE(Eval<bool>("done == nil"));
    // Now 0.75 seconds have passed: more than the first wait of 0.5, less than the second of 5.
    test::StepSeconds(0.5f);
    Run("assert(done and handle.isRunning) handle:Stop() assert(not handle.isRunning)");
    EXPECT_THAT(ErrorOf("Engine.StartTask(first)"), HasSubstr("started already"));
}

TEST_F(EngineBindingsTest, TweensRunAndThoseOfAnOldStateStaySilent) {
    Run(R"(
        transform = Engine.SceneObject().transform
        local tween = Tween.LocalMoveX(transform, 100, 1)
        assert(tween:SetEase(Tween.Ease.Linear):OnComplete(function() done = true end) == tween)
        Tween.Float(function() return 10 end, function(now) value = now end, 20, 2):OnComplete(error)
    )");
    test::StepSeconds(0.5f);
    EXPECT_NEAR(Eval<float>("transform.localPosition.x"), 50, 2);
    test::StepSeconds(0.6f);
    EXPECT_TRUE(Eval<bool>("done and value > 15 and value < 20"));

    Relaunch();
    // This passes the 2 seconds at which the float would have finished and called error.
    test::StepSeconds(1);
    EXPECT_TRUE(Eval<bool>("value == nil"));
}

}  // namespace
