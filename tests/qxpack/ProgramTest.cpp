/*
 * Runs qxpack as a command and judges it by what a caller sees: its exit status, its log and the
 * files that it leaves. A success has to be silent and its package mountable, and a failure has to
 * give status 1 and a single line that names the cause.
 */
#include <gmock/gmock.h>

#include "platform/assets/BuiltInContent.h"
#include "platform/assets/Package.h"
#include "platform/assets/SceneLoading.h"
#include "platform/base/Files.h"
#include "support/Folders.h"
#include "support/Programs.h"
#include "support/content/TestProject.h"

namespace {

using namespace test;

TEST(Program, PacksTheSmallestProjectSilentlyAndSuppliesAFirstScene) {
    test::TestProject().Remove("Scenes").Script("main", "print(1)");

    const Outcome outcome = RunProgram("qxpack", "project new/game.zip --server site/");

    EXPECT_EQ(outcome.status, 0);
    EXPECT_EQ(outcome.log, "");
    EXPECT_TRUE(engine::FileExists(TempPath("site/AssetBundle/assets/gameres/luaproj_ab")));
    engine::MountBuiltInContent(engine::Package(TempPath("new/game.zip")));
    EXPECT_TRUE(engine::IsBuiltInScene("Start"));
}

TEST(Program, AFailureIsOneLineAndAStatus) {
    // The raw string keeps \n as a JSON escape, so the type's name holds a real line break once
    // parsed. The error that quotes it must still fit on one line, which the regex checks against
    // the whole log.
    test::TestProject().File("Assets/GameRes/Ui/A.prefab", R"({"components": [{"type": "Two\nLines"}]})");
    const std::pair<const char*, const char*> cases[] = {
        {"project", "OUT"},
        {"project ''", "empty"},
        {"project out --nope", "--nope"},
        {"missing out", "missing/project.json"},
        {"project out", "Assets/GameRes/Ui/A.prefab: object \"A\": unknown component"},
    };
    for (const auto& [arguments, cause] : cases) {
        const Outcome outcome = RunProgram("qxpack", arguments);
        EXPECT_EQ(outcome.status, 1) << arguments;
        EXPECT_THAT(outcome.log,
                    AllOf(testing::MatchesRegex("\\[error\\] [^\n]*\n"), testing::HasSubstr(cause)));
    }
}

}  // namespace
