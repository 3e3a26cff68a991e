/*
 * Checks the in-game log window: how it opens, what it lists and draws, and that it holds back
 * touches from the game beneath. The fixture makes the whole screen a blue button that counts
 * clicks, so a touch that gets through shows in the count and a leftover of the window shows in
 * the pixels. Most tests open the window with a key and then tap its buttons at fixed points.
 */
#include <thread>

#include "platform/scene/Input.h"
#include "platform/toolkit/controls/Button.h"
#include "platform/toolkit/events/GraphicRaycaster.h"
#include "resources/store/AssetBundleManager.h"
#include "script/SluaEngine.h"
#include "support/Folders.h"
#include "support/Frames.h"
#include "support/Logs.h"
#include "support/content/TestProject.h"
#include "support/pixels/Pixels.h"
#include "support/pixels/Stage.h"
#include "support/touch/Touches.h"
#include "ui/logviewer/LogViewer.h"

namespace {

using namespace engine;
using namespace QXGAME::QXBoard;
using namespace test;

// Points on the window's buttons, in screen pixels from the bottom left; they depend on the
// 500x400 canvas.
constexpr Vec2 kClear{36, 368};
constexpr Vec2 kLock{100, 368};
constexpr Vec2 kClose{464, 368};
constexpr Vec2 kMiddle{250, 200};

/// A screen of 500x400 that is one big button.
class LogViewerTest : public testing::Test {
protected:
    LogViewerTest() {
        const Canvas& game = MakeCanvas(500, 400);
        game.Owner().AddComponent<GraphicRaycaster>();
        AddImage(game, {0, 0, 500, 400}, {0, 0, 1, 1}).Owner().AddComponent<Button>()->onClick.Add([this] {
            ++clicks;
        });
    }

    void OpenWithKey() {
        Input::FeedKey(Key::F1, true);
        Input::FeedKey(Key::F1, false);
        // Opening takes frames, which must pass before the window can be tapped or drawn.
        StepFrames(3);
    }

    Ref<LogViewer> viewer = World::Create("Log")->AddComponent<LogViewer>();
    int clicks = 0;
};

TEST_F(LogViewerTest, KeepsTouchesFromTheGameUntilItIsClosed) {
    int hidden = 0;
    viewer->onHidden.Add([&] { ++hidden; });
    // The second round shows that the window can be opened again and leaves nothing behind from
    // the first.
    for (int round = 1; round <= 2; ++round) {
        OpenWithKey();
        Tap(kMiddle);
        Tap(kClose);
        EXPECT_FALSE(viewer->IsOpen());
        EXPECT_EQ(hidden, round);
        // The tap on the open window did not count; the one after closing does.
        EXPECT_EQ(clicks, round - 1);

        Tap(kMiddle);
        EXPECT_EQ(clicks, round);
        // The transform and the viewer, with the mask's canvas, raycaster and image.
        EXPECT_EQ(viewer->Owner().Components().size(), 5u);
    }
    EXPECT_EQ(RenderFrame().Count(IsColor(0, 0, 255)), 500 * 400);

    // The fingers stay down, and the window opens only with the third.
    for (int finger = 0; finger < 3; ++finger) {
        EXPECT_FALSE(viewer->IsOpen());
        Press(kMiddle, finger);
    }
    EXPECT_TRUE(viewer->IsOpen());

    // Destroyed while open, the viewer must let go of the touches: the next finger reaches the
    // button, after the two clicks of the rounds.
    World::DestroyImmediate(viewer);
    Press(kMiddle, 3);
    Release(kMiddle, 3);
    EXPECT_EQ(clicks, 3);
}

TEST_F(LogViewerTest, ShowsTheLogOfEveryThreadAndClearsIt) {
    const auto yellow = IsColor(255, 217, 77, 40);
    LogInfo(
        "The board has started, and says so in a line that is too long to fit into the width of the window.");
    // Joined at once, so this entry has a definite place, second in the list. Its markup is
    // stripped from the stored text.
    std::jthread([] { LogWarning("<b><color=yellow>[日志.Warning]</color></b> 闪屏设置错误"); }).join();
    // The percent sign must come through as text, not as a format.
    LogError("main.lua:3: 100%s broken\n\tstack traceback");
    TakeWarnings("闪屏");
    TakeErrors("broken");
    EXPECT_EQ(viewer->Entries().at(1).text, "[日志.Warning] 闪屏设置错误");
    // A single green pixel stretched over the lock button, so counting green measures the button.
    viewer->lockImage = std::make_shared<Texture>("Lock", Picture{1, 1, {0, 255, 0, 255}});
    OpenWithKey();

    const Pixels pixels = RenderFrame().Save("log-viewer");
    EXPECT_GT(pixels.Count(yellow), 30);
    EXPECT_GT(pixels.Count(IsColor(255, 102, 102)), 100);
    EXPECT_EQ(pixels.Count(IsColor(0, 255, 0)), 56 * 48);

    Tap(kClear);
    EXPECT_EQ(RenderFrame().Count(yellow), 0);
}

TEST_F(LogViewerTest, HoldsOnlyTheLatestEntries) {
    // Logs one more than fits, from 0 up, so that "0" is the one to go.
    for (std::size_t i = 0; i <= LogHistory::kMaxEntries; ++i)
        LogInfo(std::to_string(i));
    EXPECT_EQ(viewer->Entries().size(), LogHistory::kMaxEntries);
    EXPECT_EQ(viewer->Entries().front().text, "1");
}

TEST_F(LogViewerTest, TheLockButtonCallsTheScripts) {
    TestProject project;
    // The script raises what it was called with as an error, which puts the call's name and the
    // length of its text into the log.
    project.Script("main",
                   "QXGameBoardSDK = {onCallBoard = function(name, text) error(name .. '|' .. #text) end}");
    Application::Configure({project.Pack(), TempPath("data")});
    bool ready = false;
    AssetBundleManager::Instance()->Launch([&] { ready = true; });
    // The scripts are in the packed content, so the script engine starts only once the bundles are
    // ready.
    ASSERT_TRUE(StepUntil([&] { return ready; }));
    SluaEngine::Instance()->Launch();

    OpenWithKey();
    Tap(kLock);
    EXPECT_EQ(TakeErrors("Login.LockLevel|0"), 1);
}

}  // namespace
