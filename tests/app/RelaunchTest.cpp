/*
 * Runs a board whose script relaunches itself a hundred times, first inside the test process and
 * then through the packed programs. A launch counter kept in the preferences outlives the script
 * states: C++ waits on it, and the script compares its own launch number with it to notice a call
 * into an old state. The first test compares memory between two launches and then feeds host
 * events to the launch that stays.
 */
#include <cstdlib>

#include <gmock/gmock.h>
#include <malloc.h>

#include "app/AllComponents.h"
#include "app/Host.h"
#include "platform/scene/Application.h"
#include "platform/scene/Input.h"
#include "platform/scene/Preferences.h"
#include "support/Folders.h"
#include "support/Frames.h"
#include "support/Logs.h"
#include "support/Programs.h"
#include "support/content/TestProject.h"

namespace {

using namespace engine;
using testing::HasSubstr;
using testing::Not;

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
constexpr std::size_t kSlack = 16'000;

std::size_t AllocatedBytes() {
    return __sanitizer_get_current_allocated_bytes();
}
#else
/// The C library counts the freed blocks in its thread caches as allocated.
constexpr std::size_t kSlack = 256'000;

// Blocks that malloc maps directly are missing from uordblks, so hblkhd adds them.
std::size_t AllocatedBytes() {
    return mallinfo2().uordblks + mallinfo2().hblkhd;
}
#endif

/// A board that relaunches itself from a timer, with a load, a tween and another timer still to call back.
/// Its 101st launch stays, and listens.
test::TestProject RelaunchingBoard() {
    test::TestProject project;
    project.Remove("Scenes/Start.scene").File("Assets/GameRes/Texts/Poem.txt", "rain");
    // Registered as Tools.Counter but required as TOOLS.counter, so the board also depends on
    // modules being found whatever the case of their names.
    project.Script("Tools.Counter", R"(
        return function(key)
            GameDataUtils.SaveInt(key, GameDataUtils.GetInt(key, 0) + 1)
            return GameDataUtils.GetInt(key, 0)
        end
    )");
    // The tween, the timers and the load are still pending when Relaunch runs. If one of them
    // calls back later, the stored count has moved past its launch and check raises an error.
    project.Script("main", R"(
        local count = require("TOOLS.counter")
        local launch = count("launches")
        local function check()
            assert(GameDataUtils.GetInt("launches", 0) == launch, "an old state was called")
        end

        if launch > 100 then
            QXGameBoardSDK = {}
            for _, name in ipairs({"NativeEscClick", "ApplicationPause", "ApplicationResume"}) do
                QXGameBoardSDK[name] = function() count(name) end
            end
            QXTimeTickTools.AddTimeTickTask(0.01, function()
                QXGameLog.Log("launch " .. launch)
                Engine.Application.Quit(7)
            end, 1)
            return
        end

        ballast = {Engine.Bytes(100000), QXGameCall.LoadTextAsset("Assets/GameRes/Texts/Poem.txt")}
        Tween.Float(function() check() return 0 end, check, 1, 0.2):OnComplete(check)
        QXTimeTickTools.AddTimeTickTask(0, check, -1)
        QXTimeTickTools.AddTimeTickTask(0, function()
            QXResourceManager.LoadAsync("Assets/GameRes/Texts/Poem.txt", check, true)
            assert(QXAssetBundleManager.Instance:Relaunch(nil))
        end, 1)
    )");
    return project;
}

TEST(Relaunch, DoesNotGrowAndThenHearsTheHost) {
    QXGAME::QXBoard::RegisterAllComponents();
    QXGAME::QXBoard::StartHost(RelaunchingBoard().Pack(), test::TempPath("data"));
    const auto allocatedAt = [](int launch) {
        EXPECT_TRUE(test::StepUntil([&] { return Preferences::GetInt("launches") >= launch; }));
        test::TakeInfos("");
        return AllocatedBytes();
    };
    // The ballast takes 100000 bytes a launch, so 80 leaked states would add about 8000000 bytes,
    // far more than either slack.
    const std::size_t early = allocatedAt(20);
    const std::size_t late = allocatedAt(100);
    EXPECT_LT(late, early + kSlack);

    // main raises the counter and sets the handlers in one run, so the handlers exist once 101 can
    // be read. The input has to wait for that.
    allocatedAt(101);
    Input::FeedKey(Key::Escape, true);
    Application::SetPaused(true);
    Application::SetPaused(false);
    test::StepSeconds(0.5f);
    for (const char* name : {"NativeEscClick", "ApplicationPause", "ApplicationResume"})
        EXPECT_EQ(Preferences::GetInt(name), 1) << name;
}

TEST(Relaunch, WorksInTheRealPrograms) {
    // qxpack reads the files that building the project left on disk, so the returned object can
    // go. Status 7 then comes from the script's Quit in launch 101.
    RelaunchingBoard();
    ASSERT_EQ(test::RunProgram("qxpack", "project board.zip").status, 0);
    const auto [status, log] = test::RunProgram("qxboard", "board.zip --data data --headless");
    EXPECT_EQ(status, 7) << log;
    EXPECT_THAT(log, HasSubstr("launch 101"));
    EXPECT_THAT(log, Not(HasSubstr("[error]")));
}

}  // namespace
