/*
 * Builds a start scene with a splash, a dialog and usually an inactive main object, then checks
 * when and how the splash hands over to main. Start writes the project, launches the host and
 * finds the splash; the tests then step frames and read the scene. World::Find passes over
 * inactive objects, so finding Main means that it has been activated. Alphas are sampled in scaled
 * time, the hand-over in real time, which goes on when the time scale is zero.
 */
#include <fmt/core.h>
#include <gtest/gtest.h>

#include "app/AllComponents.h"
#include "app/Host.h"
#include "app/startup/GameLoading.h"
#include "app/startup/NoticeBoxPanel.h"
#include "platform/scene/Clock.h"
#include "script/LuaStateManager.h"
#include "support/Folders.h"
#include "support/Frames.h"
#include "support/Logs.h"
#include "support/content/TestProject.h"

using namespace engine;
using namespace QXGAME::QXBoard;
using namespace test;

namespace {

class StartupTest : public testing::Test {
protected:
    // Starts with a comma because Start pastes it behind the last object of the scene's list.
    static constexpr std::string_view kMain =
        R"(, {"name": "Main", "active": false, "components": [{"type": "Main"}]})";

    // The scene refers to components by type name, so they are registered before Start loads it.
    StartupTest() { RegisterAllComponents(); }

    /// Starts with a splash of that many logos, the dialog, and whatever else is given.
    void Start(int logos, std::string_view durations, std::string_view more = kMain) {
        std::string list;
        for (int i = 0; i < logos; ++i) {
            project.Picture(fmt::format("Resources/Logo{}.png", i), 2, 2);
            list += fmt::format("{}\"Resources/Logo{}.png\"", i ? ", " : "", i);
        }
        project.Script("main", "")
            .File("Scenes/Start.scene", fmt::format(R"({{"objects": [
            {{"name": "Splash", "components": [{{"type": "Image", "color": [1, 1, 1, 0]}},
                {{"type": "GameLoading", "StarLogo": ".", "LogLists": [{}], "durations": [{}]}}]}},
            {{"name": "Dialog", "components": [{{"type": "Text"}}, {{"type": "NoticeBoxPanel", "Content": "."}}],
             "children": [{{"name": "BtnConfirm", "components": [{{"type": "Button"}}]}}]}}{}]}})",
                                                    list, durations, more));
        StartHost(project.Pack(), TempPath("data"));
        splash = World::FindComponent<GameLoading>();
    }

    /// The real time at which the main object becomes active.
    static double StepUntilMain() {
        // The limit of 20 seconds ends a failed run, and the caller's comparison then fails.
        while (!World::Find("Main") && Clock::RealTime() < 20)
            StepFrames();
        return Clock::RealTime();
    }

    TestProject project;
    Ref<GameLoading> splash;
};

}  // namespace

TEST_F(StartupTest, EachLogoFadesInHoldsAndDimsAndTheLastOneEntersMain) {
    Start(3, "1.5, 1.5, 1.5");
    EXPECT_FALSE(World::Find("Dialog"));
    const std::tuple<float, float, const char*> moments[] = {
        {0.5f, 0.75f, "Logo0"}, {1.5f, 1, "Logo0"}, {2.5f, 0.1f, "Logo1"}, {3.5f, 1, "Logo1"}};
    for (const auto& [time, alpha, logo] : moments) {
        // The moments count from the start of the scene, so a step covers just the rest, such as 1
        // second from 0.5 to 1.5. They must stay in ascending order.
        StepSeconds(time - Clock::Time());
        EXPECT_FLOAT_EQ(splash->StarLogo->GetColor().a, alpha) << time;
        EXPECT_STRCASEEQ(splash->StarLogo->GetSprite()->Name().c_str(), logo) << time;
    }
    EXPECT_EQ(StepUntilMain(), 6);

    ASSERT_TRUE(StepUntil([] { return LuaStateManager::Instance() != nullptr; }));
    EXPECT_FALSE(splash->Owner().IsActive());
    StepSeconds(3);  // The last fade ends on the hidden splash.
}

TEST_F(StartupTest, TheWatchdogEntersMainWhenTimeStandsStill) {
    Clock::SetTimeScale(0);
    Start(2, "3, -5");
    // Scaled time stands at zero and the durations add up to -2, yet main must come after 5 real
    // seconds.
    EXPECT_EQ(StepUntilMain(), 5);
}

TEST_F(StartupTest, ListsOfUnequalLengthEnterMainAtOnceAndLeaveTheDialog) {
    Start(2, "1");
    EXPECT_EQ(TakeErrors("闪屏设置错误"), 1);
    EXPECT_TRUE(World::Find("Main") && World::Find("Dialog"));
}

TEST_F(StartupTest, WithoutMainItSaysSoOnceAndTheDialogStillWorks) {
    Start(0, "", "");
    splash->EnterMain();
    EXPECT_EQ(TakeErrors("GameLoading.EnterMain failed: Main not found."), 1);

    const auto dialog = NoticeBoxPanel::Instance();
    int confirmed = 0;
    for (int i = 0; i < 2; ++i) {
        dialog->ShowTips(
            "Sure?", [&] { ++confirmed; }, nullptr);
        dialog->BtnConfirm->onClick.Raise();
        EXPECT_FALSE(dialog->Owner().IsActive());
    }
    // A callback left over from the first round would run again in the second and make this 3.
    EXPECT_EQ(confirmed, 2);
}
