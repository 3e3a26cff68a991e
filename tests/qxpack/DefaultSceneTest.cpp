#include "platform/scene/Input.h"
#include "platform/scene/Screen.h"
#include "platform/scene/World.h"
#include "platform/toolkit/controls/Button.h"
#include "support/Frames.h"
#include "support/Logs.h"
#include "support/board/BoardTest.h"
#include "support/pixels/Pixels.h"
#include "support/touch/Touches.h"
#include "ui/logviewer/LogViewer.h"

namespace {

using namespace engine;
using namespace test;

// Where the viewer's toolbar buttons lie on a screen of 500x400.
constexpr Vec2 kLock{100, 368};
constexpr Vec2 kClose{464, 368};
constexpr Vec2 kMiddle{250, 200};

/// A project without a first scene of its own, as the README's first board is.
class DefaultSceneTest : public BoardTest {
protected:
    DefaultSceneTest() {
        Screen::SetSize(500, 400);
        project.Script("main", R"(
            QXGameBoardSDK = {onCallBoard = function(name, text) error(name .. "|" .. #text) end}
            local face = Engine.Find("FaceRoot").transform
            local cover = Engine.SceneObject("Cover", face):AddComponent("Image")
            cover.transform.anchorMin, cover.transform.anchorMax = {0, 0}, {1, 1}
            cover.owner:AddComponent("Button"))");
    }

    /// Taps the middle of the screen, and says how often the board's button under it was clicked so far.
    int Taps() {
        if (!counting_) {
            World::Find("Cover")->GetComponent<Button>()->onClick.Add([this] { ++clicks_; });
            counting_ = true;
        }
        Tap(kMiddle);
        return clicks_;
    }

private:
    bool counting_ = false;
    int clicks_ = 0;
};

TEST_F(DefaultSceneTest, CarriesTheLogViewerWithItsMaskAndLockButton) {
    Start();
    const Ref<LogViewer> viewer = World::FindComponent<LogViewer>();
    ASSERT_TRUE(viewer);
    EXPECT_EQ(Taps(), 1);

    Input::FeedKey(Key::F1, true);
    Input::FeedKey(Key::F1, false);
    StepFrames(3);
    ASSERT_TRUE(viewer->IsOpen());
    RenderFrame().Save("default-scene-log-viewer");
    EXPECT_EQ(Taps(), 1);  // The mask keeps the tap from the board's button.

    Tap(kLock);
    EXPECT_EQ(TakeErrors("Login.LockLevel|0"), 1);
    Tap(kClose);
    EXPECT_FALSE(viewer->IsOpen());
    EXPECT_EQ(Taps(), 2);
}

}  // namespace
