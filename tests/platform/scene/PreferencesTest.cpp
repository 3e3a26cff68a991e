/*
 * Checks that preferences reach the disk in time: soon after a change, at pause and at quit.
 */
#include <cmath>

#include <gmock/gmock.h>

#include "platform/scene/Application.h"
#include "platform/scene/FrameLoop.h"
#include "platform/scene/Preferences.h"
#include "support/Folders.h"
#include "support/Frames.h"
#include "support/Logs.h"

using namespace engine;
using namespace test;

TEST(Preferences, SurviveAProcessThatDiesSoonAfterAChange) {
    // A byte that is not valid UTF-8, a zero and a quote. The explicit length keeps the zero from
    // ending the string.
    const std::string awkward("\xFF\0\"", 3);
    const auto earlierRun = [&] {
        Preferences::SetString("level", "replaced");
        Preferences::SetInt("level", 3);
        Preferences::SetString(awkward, awkward);
        Preferences::SetFloat("best", INFINITY);
        StepSeconds(1);
        // Skips destructors and exit handlers, so only what was written during the second before
        // survives.
        std::_Exit(0);
    };
    // Runs in a child process; the reads below see only its file.
    EXPECT_EXIT(earlierRun(), testing::ExitedWithCode(0), "");

    EXPECT_EQ(Preferences::GetInt("level"), 3);
    EXPECT_EQ(Preferences::GetString("level", "none"), "none");
    EXPECT_EQ(Preferences::GetString(awkward), awkward);
    EXPECT_EQ(Preferences::GetFloat("best"), INFINITY);
}

TEST(Preferences, ReplaceADamagedFileAndAreWrittenAtPauseAndQuit) {
    // JSON cut off in the middle, so it cannot be parsed.
    const std::string file = WriteText(TempPath("data/preferences.json"), "{\"ints\": {");
    Preferences::SetInt("paused", 1);
    EXPECT_EQ(TakeWarnings("preferences start empty"), 1);
    Application::SetPaused(true);
    EXPECT_THAT(ReadText(file), testing::HasSubstr("paused"));
    Preferences::SetInt("quit", 1);
    FrameLoop::Shutdown();
    EXPECT_THAT(ReadText(file), testing::HasSubstr("quit"));
}
