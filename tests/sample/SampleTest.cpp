/*
 * Plays the sample project through touches and keys, judging it by its scene objects, rendered
 * pixels, sound and saved preferences. The fixture adds the sample to the project, and its helpers
 * find objects by name and let frames pass after input, so that a test can check the outcome at
 * once. Most tests run the host inside the test process, while the tour tests start the real
 * program and read its status and log.
 */
#include <cstdlib>

#include "app/Host.h"
#include "app/startup/Main.h"
#include "platform/render/gui/ImmediateGui.h"
#include "platform/scene/Input.h"
#include "platform/scene/Screen.h"
#include "platform/scene/World.h"
#include "platform/toolkit/controls/ScrollView.h"
#include "platform/toolkit/text/Text.h"
#include "support/Folders.h"
#include "support/Frames.h"
#include "support/Programs.h"
#include "support/board/BoardTest.h"
#include "support/pixels/Pixels.h"
#include "support/sound/Tones.h"
#include "support/touch/Touches.h"
#include "ui/logviewer/LogViewer.h"
#include "ui/text/HrefTextEx.h"

using namespace engine;
using namespace test;
using testing::HasSubstr;
using testing::Not;

namespace {

class SampleTest : public BoardTest {
protected:
    SampleTest() {
        // RunTour sets this variable in the test process itself, so without the reset a later test
        // in the same process would inherit it.
        unsetenv("QXBOARD_SAMPLE_TOUR");
        project.Sample();
    }

    // Both the panel and the path must exist, since the results of the lookups are used unchecked.
    static Ref<SceneObject> Part(std::string_view panel, std::string_view path) {
        return World::Find(panel)->Transform().Find(path)->Owner();
    }

    // Cells are named from zero: level 1 is the object "0". The result is empty when no such cell
    // exists at the moment.
    static Ref<SceneObject> Cell(int level) { return World::Find(std::to_string(level - 1)); }

    /// Empty while there is no dialog.
    static std::string DialogText(std::string_view part) {
        return World::Find("Dialog") && World::Find("PanelMask")
                   ? Part("Dialog", part)->GetComponent<Text>()->GetText()
                   : "";
    }

    static void TapAndWait(Ref<SceneObject> object) {
        Tap(object);
        StepSeconds(0.5f);
    }

    static void PressBack() {
        // Press and release fall in separate frames, so the scripts get a frame with the key down
        // before it is up again.
        for (const bool down : {true, false}) {
            Input::FeedKey(Key::Escape, down);
            StepFrames();
        }
    }

    Outcome RunTour() {
        // Has to be set before the program starts, because a child process takes its environment
        // at that moment.
        setenv("QXBOARD_SAMPLE_TOUR", "1", 1);
        return RunProgram("qxboard", project.Pack() + " --data data --headless");
    }
};

struct Device {
    int width;
    int height;
    std::optional<Rect> safeArea;
};

class SampleOnDevice : public SampleTest, public testing::WithParamInterface<Device> {};

TEST_P(SampleOnDevice, PlaysByTouch) {
    Screen::SetSize(GetParam().width, GetParam().height);
    Screen::SetSafeArea(GetParam().safeArea);
    Start();
    StepSeconds(1);
    RenderFrame().Save("sample-guide-" + std::to_string(Screen::Width()));

    // The guide lets nothing but the first level be touched.
    TapAndWait(Cell(2));
    // Begins on the one cell that may be touched but ends on the banner, so it must not count as a
    // tap on level 1.
    Flick(CenterOf(Cell(1)), CenterOf(Part("Lobby", "Banner")));
    EXPECT_EQ(DialogText("Title"), "");
    TapAndWait(Cell(1));
    EXPECT_FALSE(World::Find("Guide"));
    EXPECT_EQ(DialogText("Title"), "Level 1");

    // So does the dialog's mask, until Back.
    TapAndWait(Cell(8));
    EXPECT_EQ(DialogText("Title"), "Level 1");
    PressBack();
    EXPECT_EQ(DialogText("Title"), "");

    const Ref<SceneObject> banner = Part("Lobby", "Banner");
    // Points from the second cell to the first, which makes the drag one column wide and directed
    // to the left.
    const Vec2 oneCellLeft = CenterOf(Cell(1)) - CenterOf(Cell(2));
    Drag(CenterOf(banner), CenterOf(banner) + oneCellLeft);
    StepSeconds(0.5f);
    EXPECT_NEAR(banner->GetComponent<ScrollView>()->NormalizedPosition().x, 0.5f, 1e-3f);

    // Both points are taken before any drag, because the cells move away and the objects found now
    // may not last. Cells 2 and 8 are two rows apart in a grid of three columns, so ten drags
    // cover about 20 rows, or 60 levels. The title may therefore be any level from 40 to 69.
    const Vec2 thirdRow = CenterOf(Cell(8)), firstRow = CenterOf(Cell(2));
    for (int i = 0; i < 10; ++i)
        Drag(thirdRow, firstRow);
    StepSeconds(1);
    // The first cell must be gone and the content hold no more than 18 children, or six rows of
    // three: cells exist only around the visible part, however far the list is scrolled.
    EXPECT_FALSE(Cell(1));
    EXPECT_LE(Part("Lobby", "Levels/Viewport/Content")->Transform().ChildCount(), 18);
    Tap(firstRow);
    StepSeconds(0.5f);
    EXPECT_THAT(DialogText("Title"), testing::MatchesRegex("Level [4-6][0-9]"));
    RenderFrame().Save("sample-dialog-" + std::to_string(Screen::Width()));
    TapAndWait(Part("Dialog", "Close"));

    const Ref<HrefTextEx> help = Part("Lobby", "Help")->GetComponent<HrefTextEx>();
    // The link's position is local to the text, so it is transformed before the tap. `at` throws
    // if the text has no link.
    Tap(help->Transform().TransformPoint({help->GetAllHrefPosition().at(0), 0}));
    EXPECT_EQ(DialogText("Title"), "How to play");
}

// The widths differ, which keeps the pictures saved by each device under separate names.
INSTANTIATE_TEST_SUITE_P(, SampleOnDevice,
                         testing::Values(Device{540, 960}, Device{1080, 1920, Rect{0, 60, 1080, 1760}},
                                         Device{1024, 768}));

TEST_F(SampleTest, RemembersTheGuideTheStarsAndTheMusic) {
    constexpr float kAudible = 0.01f;
    Listen();
    Start();
    EXPECT_GT(Listen().peak, kAudible);
    TapAndWait(Cell(1));
    TapAndWait(Part("Dialog", "Confirm"));
    Tap(Part("Lobby", "Header/Music"));
    EXPECT_GT(Listen(0.0625f).peak, kAudible);  // The click.
    // The result is dropped: the click may still be heard in this stretch, and the silence is
    // measured only after the restart.
    Listen(2);
    EXPECT_THAT(ReadText(TempPath("data/preferences.json")), HasSubstr(R"("music":0)"));

    // Starts the scripts anew, so the silence, the absent guide and the "1 of 3" must come from
    // what was saved.
    Main::RunLua();
    EXPECT_LT(Listen().peak, kAudible);
    EXPECT_FALSE(World::Find("Guide"));
    TapAndWait(Cell(1));
    EXPECT_THAT(DialogText("Message"), HasSubstr("1 of 3"));
}

TEST_F(SampleTest, ItsLogViewerHasALockPicture) {
    Start();
    for (const bool down : {true, false}) {
        Input::FeedKey(Key::F1, down);
        StepFrames();
    }
    ASSERT_TRUE(World::Find("LogViewer")->GetComponent<LogViewer>()->IsOpen());
    const Pixels pixels = RenderFrame().Save("sample-log-viewer");

    // The lock button follows the clear button. Where it has only a word, few of its pixels are white.
    const int scale = static_cast<int>(ImmediateGui::Scale());
    // The rectangle is 56 by 48 units and starts 8 below the top edge, with y growing upwards. At
    // scale 1 it has 2688 pixels, of which more than 672 must be white.
    const int left = 72 * scale, top = Screen::Height() - 8 * scale;
    int white = 0;
    for (int x = left; x < left + 56 * scale; ++x) {
        for (int y = top - 48 * scale; y < top; ++y)
            white += testing::Value(pixels.At(x, y), IsColor(255, 255, 255, 8));
    }
    EXPECT_GT(white, 56 * 48 * scale * scale / 4);
}

TEST_F(SampleTest, ShowsItsLogoInTheFirstFrame) {
    Screen::SetSize(540, 960);
    // No frame is stepped between this and the rendering, so the logo cannot depend on scripts
    // that run in later frames.
    QXGAME::QXBoard::StartHost(project.Pack(), TempPath("data"));
    const auto coral = testing::Truly([](Color32 color) { return color.r > 150 && color.b < 120; });
    EXPECT_GT(RenderFrame().Save("sample-splash").Count(coral), 5000);
}

TEST_F(SampleTest, TourEndsAtTheDialog) {
    const Outcome outcome = RunTour();
    EXPECT_EQ(outcome.status, 0);
    EXPECT_THAT(outcome.log, HasSubstr("Tour: its dialog"));
    EXPECT_THAT(outcome.log, Not(testing::ContainsRegex(R"(\[(warning|error)\])")));
}

TEST_F(SampleTest, TourFailsWhenAStepDoes) {
    // Replaces the sample's banner script with one that destroys its own object, so the tour meets
    // a broken step and must report it by its status.
    project.Script("lobby.banner", "return {build = function(view) Engine.Destroy(view.owner) end}");
    EXPECT_EQ(RunTour().status, 1);
}

}  // namespace
