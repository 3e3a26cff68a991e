/*
 * Runs the qxboard program on small packages and checks its exit status, its log and the files it
 * leaves. One test covers a run that the script ends, one a run limited by --frames, and one the
 * command lines that must fail.
 */
#include <algorithm>
#include <cstdlib>

#include "platform/assets/Picture.h"
#include "platform/base/Files.h"
#include "support/Folders.h"
#include "support/Programs.h"
#include "support/board/BoardTest.h"

using namespace engine;
using namespace test;
using testing::HasSubstr;

using CommandLineTest = BoardTest;

TEST_F(CommandLineTest, PlaysUntilAScriptQuitsAndSavesTheLastFrame) {
    // The status is the height of the safe area, so the 42 expected below shows both that the
    // script ran and that --safe-area reached it.
    project.Script("main", "Engine.Application.Quit(Engine.Screen.safeArea.height)").Pack("game.zip");
    // The command gives no --data, so the data is expected below this folder.
    setenv("XDG_DATA_HOME", TempPath("home").c_str(), 1);

    const Outcome outcome =
        RunProgram("qxboard", "game.zip --headless --size 64x48 --safe-area 0,2,64,42 --screenshot last.png");

    EXPECT_EQ(outcome.status, 42);
    EXPECT_EQ(outcome.log, "[info] mCurSourceVersion = 1.0.0\n");
    EXPECT_EQ(Picture::Decode(ReadFile(TempPath("last.png"))).width, 64);
    EXPECT_TRUE(FileExists(TempPath("home/qxboard/game/AssetBundle/ResourcesManifest.cfg")));
}

TEST_F(CommandLineTest, StopsAfterTheFramesAskedFor) {
    project
        .Script(
            "main",
            "QXTimeTickTools.AddTimeTickTask(0, function() QXGameLog.Log(Engine.Time.frameCount) end, -1)")
        .Pack();
    const Outcome outcome = RunProgram("qxboard", "package/ --data data --headless --frames 30");
    EXPECT_EQ(outcome.status, 0);
    // Frame 30 must be logged and frame 31 must not, so a run one frame too short or too long
    // fails.
    EXPECT_THAT(outcome.log, testing::AllOf(HasSubstr(" 30\n"), Not(HasSubstr(" 31\n"))));
}

TEST_F(CommandLineTest, AMistakeGetsOneLineAndAStatus) {
    project.Pack();
    // Each command line comes with a word that its message has to contain.
    const std::pair<std::string, std::string> cases[] = {
        {"", "PACKAGE"},
        {"missing", "missing"},
        {"project", "project"},
        {"package --colour", "--colour"},
        {"package --size 100", "WxH"},
        {"package --size 0x100", "WxH"},
        {"package --safe-area 1,2,x,4", "X,Y,W,H"},
        {"package --frames 0", "--frames"},
        {"package --data project/project.json", "project.json"},
        {"package --frames 1 --screenshot project/project.json/a.png", "a.png"},
    };
    for (const auto& [arguments, named] : cases) {
        const Outcome outcome = RunProgram("qxboard", "--headless --data data " + arguments);
        EXPECT_EQ(outcome.status, 1) << arguments;
        EXPECT_THAT(outcome.log, testing::AllOf(testing::StartsWith("[error] "), HasSubstr(named)));
        EXPECT_EQ(std::ranges::count(outcome.log, '\n'), 1) << outcome.log;
    }
}
