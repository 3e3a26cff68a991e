/*
 * Checks the panel managers: what is made, shown, hidden and destroyed, and in which order. Lua
 * chunks register panels and act on `faces`; each panel records its steps as "name.step", and a
 * test compares those that StepsOf returns, or the children of a layer as Shown lists them.
 * Closing a panel normally keeps its instance for the next display, while losing it destroys it,
 * often a frame later. Much of the rest is about callbacks that call back into the manager. The
 * last test covers FaceManager, the twin used from C++.
 */
#include "PanelTest.h"
#include "support/Logs.h"
#include "ui/panels/FaceManager.h"

using namespace engine;
using namespace QXGAME::QXBoard;
using namespace test;
using testing::HasSubstr;

TEST_F(PanelTest, AKeptPanelIsMadeOnceAndOneMarkedIsLoseGoesWithItsDescription) {
    Run("assert(register('kept') and not register('kept')) register('once', {lose = true})");
    EXPECT_EQ(StepsOf("first = display('kept') assert(display('kept') == first)"),
              "kept.make kept.display kept.display");
    // Closing only hides the panel: the same instance comes back, with no second make.
    EXPECT_EQ(StepsOf("first:Close() assert(not faces:IsDisplay('kept') and display('kept') == first)"),
              "kept.dismiss kept.display");

    // `once` was registered with `lose`, so closing it also loses it. The lose steps are missing
    // here because they come in the next frame.
    EXPECT_EQ(StepsOf("display('once') faces:Close('once') faces:LoseFace('kept') collectgarbage()"),
              "once.make once.display once.dismiss kept.dismiss");
    StepFrames();
    // The descriptions have gone with the instances, so displaying `once` is now an error.
    EXPECT_EQ(StepsOf("assert(next(faces.FaceDatas) == nil and next(faces.OpenFaces) == nil)"),
              "once.lose kept.lose");
    EXPECT_THAT(ErrorOf("faces:Display('once')"), HasSubstr("no panel is registered as \"once\""));
}

TEST_F(PanelTest, APreloadedInstanceIsUsedAndADestroyedOneIsReplaced) {
    // The second MakeFace does not replace the preloaded instance. Displaying takes that one and
    // empties its slot. While the panel is open, MakeFace must not call back, or `error` would
    // raise. After the instance is destroyed from outside, the manager reports it as not
    // displayed, and the next display makes another.
    Run(R"(register('a')
           faces:MakeFace('a', function(made) first = made end)
           faces:MakeFace('a', function(made) assert(made ~= first) end)
           assert(faces.PreloadGO.a == first and display('a').owner == first and not faces.PreloadGO.a)
           faces:MakeFace('a', error)
           local face = faces.OpenFaces.a
           Engine.DestroyImmediate(first)
           assert(not faces:IsDisplay('a') and not faces:IsDisplay(nil))
           FaceLevel():RemoveFace(face)
           display('a'))");
    EXPECT_EQ(StepsOf(""), "a.make a.display a.lose a.make a.display");

    EXPECT_THAT(ErrorOf("register('b', {template = 'None'}) faces:Display('b')"), HasSubstr("None.prefab"));
    EXPECT_EQ(TakeWarnings("AssetBundle can't find"), 1);
}

TEST_F(PanelTest, EachLayerDisplacesByItsOwnRule) {
    // Levels 0 to 3 are the normal, single, panel and loading layers. Clearing `steps` leaves only
    // what follows to be compared.
    Run(R"(for name, level in pairs {n1 = 0, n2 = 0, s1 = 1, s2 = 1, p1 = 2, p2 = 2, l1 = 3} do
               register(name, {level = level})
           end
           for _, name in ipairs {'n1', 's1', 'p1', 'l1', 'p2', 's2'} do display(name) end
           steps = {})");
    EXPECT_EQ(Shown("FaceRoot"), "NormalRoot SingleRoot PanelRoot LoadingRoot");
    // s2 has displaced s1, whereas the panel layer lets p1 and p2 stay together.
    EXPECT_EQ(Shown("SingleRoot"), "s2");
    // A new normal panel clears all layers, the later panel before the earlier one. It is made
    // before the others go and displayed after them.
    EXPECT_EQ(StepsOf("display('n2')"),
              "n2.make n1.dismiss s2.dismiss p2.dismiss p1.dismiss l1.dismiss n2.display");
    // The argument names the panel that CloseAll spares. p1 was kept, so it is not made again.
    EXPECT_EQ(StepsOf("display('p1') faces:CloseAll('p1')"), "p1.display n2.dismiss");
    // Only p1 is still on display, and it alone records a lose step here.
    EXPECT_EQ(StepsOf("faces:Init()"), "p1.lose");
}

TEST_F(PanelTest, TheMaskLiesDirectlyBeneathTheTopmostDimmingPanel) {
    Run("for _, name in ipairs {'P1', 'P2', 'P3'} do register(name, {dim = true}) end register('clear')");
    // Each step continues from the one before, and the children are listed from bottom to top.
    // `clear` does not dim, so the mask stays beneath the panel below it; when no dimming panel is
    // left, the mask goes too.
    const std::pair<const char*, const char*> steps[] = {
        {"display('P1')", "PanelMask P1"},           {"display('P2') display('P3')", "P1 P2 PanelMask P3"},
        {"faces:Close('P3')", "P1 PanelMask P2"},    {"display('clear')", "P1 PanelMask P2 clear"},
        {"faces:Close('P2')", "PanelMask P1 clear"}, {"faces:LoseFace('P1')", "clear"},
    };
    for (const auto& [chunk, layer] : steps) {
        Run(chunk);
        EXPECT_EQ(Shown("PanelRoot"), layer) << chunk;
    }
}

// Every step of a panel does every operation to itself and to its neighbour, in every layer.
TEST_F(PanelTest, CallbacksMayDoAnythingToAnyPanel) {
    // Four steps, three operations, three levels, two targets and `lose` on or off make 144 cases.
    // `try` skips names that are no longer registered, as those would raise an error. `playing`
    // keeps the callbacks quiet during Init and the checks. In `check`, 60 steps is the limit for
    // callbacks that set each other off, and panels are counted whether active or not, so a hidden
    // instance left in a layer fails too.
    Run(R"(
        cases = {}
        for _, step in ipairs {'make', 'display', 'dismiss', 'lose'} do
            for _, operation in ipairs {'Display', 'Close', 'LoseFace'} do
                for level = 0, 2 do
                    for _, target in ipairs {'a', 'b'} do
                        cases[#cases + 1] = {step, operation, level, target, true}
                        cases[#cases + 1] = {step, operation, level, target, false}
                    end
                end
            end
        end
        local function try(operation, name)
            if faces.FaceDatas[name] then faces[operation](faces, name) end
        end
        function play(step, operation, level, target, lose)
            faces:Init()
            for _, name in ipairs {'a', 'b'} do
                register(name, {level = level, lose = lose, dim = true,
                                ['on_' .. step] = function() if playing then try(operation, target) end end})
            end
            playing, steps = true, {}
            try('Display', 'a') try('Display', 'b') faces:CloseAll() try('Display', 'a') try('LoseFace', 'b')
        end
        function check()
            playing = false
            assert(#steps < 60, 'runaway callbacks')
            local shown = 0
            for _, layer in ipairs {'NormalRoot', 'SingleRoot', 'PanelRoot'} do
                local root, panels, dimmed = Engine.Find(layer).transform, 0, false
                for i = 0, root.childCount - 1 do
                    local child = root:GetChild(i).owner
                    if child:GetComponent('LuaFaceBase') then panels = panels + 1 else dimmed = child.active end
                end
                assert(layer == 'NormalRoot' or dimmed == (panels > 0), 'a mask is out of step')
                shown = shown + panels
            end
            assert(shown == (faces:IsDisplay('a') and 1 or 0) + (faces:IsDisplay('b') and 1 or 0), 'a stray instance')
        end)");
    for (int i = 1; i <= Eval<int>("#cases"); ++i) {
        SCOPED_TRACE(i);
        Run("play(table.unpack(cases[" + std::to_string(i) + "]))");
        // Lets instances that are due to be destroyed go before they are counted.
        StepFrames();
        Run("check()");
    }
}

TEST_F(PanelTest, APanelThatDisplaysItselfWhileItIsMadeOrDismissedStaysOneInstance) {
    Run("local function again() display('a') end register('a', {lose = true, on_make = again, on_dismiss = "
        "again})");
    // The display from inside make runs first, then the outer one. The display from inside dismiss
    // cancels the loss that `lose` asks for, so there is neither a lose step nor a second make.
    EXPECT_EQ(StepsOf("display('a') faces:Close('a')"), "a.make a.display a.display a.dismiss a.display");
    // A loss that was only put off would take the panel away in this frame.
    StepFrames();
    EXPECT_EQ(Shown("PanelRoot"), "a");
}

TEST_F(PanelTest, InitFromALoseStepLeavesOneSetOfLayers) {
    // The outer Init loses the panel, whose step calls Init again before the first has finished.
    Run("register('a', {on_lose = function() faces:Init() end}) display('a') faces:Init()");
    EXPECT_EQ(Shown("FaceRoot"), "NormalRoot SingleRoot PanelRoot LoadingRoot");
}

TEST_F(PanelTest, AfterARelaunchThePanelsOfTheOldStateWorkWithoutCallingIt) {
    Run(R"(local function say() QXGameLog.Log("old step") end
           register('kept', {on_display = say, on_dismiss = say, on_lose = say})
           display('kept'))");
    EXPECT_EQ(TakeInfos("old step"), 1);
    Relaunch();
    // The panel still holds functions of the Lua state that is gone. Displaying, closing and
    // losing it must work without running them, so nothing is logged.
    Run("local faces = QXFaceManager.Instance faces:Close('kept') assert(faces:Display('kept')) "
        "faces:LoseFace('kept')");
    StepFrames();
    EXPECT_EQ(TakeInfos("old step"), 0);
    EXPECT_EQ(Shown("PanelRoot"), "");
}

TEST_F(PanelTest, TheTwinTakesAnyPanelClassLogsAndKeepsLostPanelsRegistered) {
    const auto twin = FaceManager::Instance();
    // Init makes what Close needs, so calling it earlier throws.
    EXPECT_THROW(twin->Close("a"), NullReferenceError);
    twin->Init();
    const auto describe = [](const char* name, const char* className) {
        // The settings are read by position and type: five are required, so the short list below
        // is a range error and the plain integers are a cast error.
        return std::make_shared<FaceData>(
            name, className, "Assets/GameRes/Ui/Page.prefab",
            std::vector<std::any>{PopupType::None, LevelType::Panel, true, false, false});
    };
    twin->Register(describe("a", "QXGAME.QXBoard.FaceBase"));
    twin->Display("a", {})->Close();
    // The second argument travels with the panel and can be read back from it.
    EXPECT_EQ(std::any_cast<int>(twin->Display("a", 7)->Data()), 7);
    EXPECT_EQ(TakeInfos("Display face QXGAME.QXBoard.FaceBase"), 2);
    EXPECT_EQ(TakeInfos("Dismiss faceQXGAME.QXBoard.FaceBase"), 1);

    // Register refuses the duplicate and returns false, so the second call runs as well and both
    // errors are logged.
    EXPECT_FALSE(twin->Register(describe("a", "")) || twin->UnRegister("b"));
    EXPECT_EQ(TakeErrors("Face name ais exist...") + TakeErrors("Face name bis not exist..."), 2);
    // Image is a class but not a panel. Registering it passes, and only displaying it fails.
    twin->Register(describe("b", "Image"));
    EXPECT_THROW(twin->Display("b", {}), CastError);
    EXPECT_THROW(FaceData("", "", "", {PopupType::None}), RangeError);
    EXPECT_THROW(FaceData("", "", "", {1, 2, 3, 4, 5}), CastError);
}
