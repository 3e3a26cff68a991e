/*
 * Kills the real program with SIGKILL at chosen points while it fills or upgrades its store, then
 * starts it again undisturbed and expects the store to equal the package. Publish packs a version
 * and records its files in `packaged_`, against which Begun measures progress and
 * ExpectRecoveryFromEveryKill compares the result, so it has to run first. Each round begins from
 * the same copied folder, so one kill cannot influence the next.
 */
#include <algorithm>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <functional>
#include <thread>

#include <gmock/gmock.h>
#include <spawn.h>
#include <sys/wait.h>

#include "app/AllComponents.h"
#include "platform/base/Files.h"
#include "resources/store/AssetBundleCommon.h"
#include "support/Folders.h"
#include "support/content/TestProject.h"
#include "support/store/Store.h"

namespace test {
namespace {

namespace fs = std::filesystem;
using Files = std::map<std::string, std::string>;

constexpr int kBundles = 12;

/// Runs the real program until it ends or, as soon as `shouldKill` holds, kills it. Returns its wait status.
int RunHost(const std::function<bool()>& shouldKill) {
    std::string words[] = {ProgramPath("qxboard"), TempPath("package"), "--data", TempPath("data"),
                           "--headless"};
    std::vector<char*> arguments;
    for (std::string& word : words)
        arguments.push_back(word.data());
    // posix_spawn finds the end of the arguments by this null. The pointers lead into `words`,
    // which must outlive the call.
    arguments.push_back(nullptr);
    pid_t child = 0;
    if (posix_spawn(&child, arguments[0], nullptr, nullptr, arguments.data(), environ) != 0)
        return -1;

    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(2);
    int status = 0;
    // After a kill the loop goes on until waitpid has reaped the child, so the program no longer
    // writes to the store when this returns. A run past the deadline is killed too and ends with a
    // nonzero status.
    while (waitpid(child, &status, WNOHANG) == 0) {
        if (shouldKill() || std::chrono::steady_clock::now() > deadline)
            kill(child, SIGKILL);
        std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
    return status;
}

class Kills : public testing::Test {
protected:
    /// Every version changes the size of every bundle, drops one and adds one.
    void Publish(int version) {
        QXGAME::QXBoard::RegisterAllComponents();
        project_.Describe(std::to_string(version)).Remove("Scenes/Start.scene").Remove("Assets/GameRes");
        project_.Script("main", "assert(QXAssetBundleManager.Instance.Version == '" +
                                    std::to_string(version) + "') Engine.Application.Quit(0)");
        // Version 1 packs B1 to B12 from 200,000 bytes each, version 2 packs B2 to B13 from
        // 400,000. The new size lets Begun tell a replaced bundle from an old one.
        for (int i = version; i < version + kBundles; ++i)
            project_.File("Assets/GameRes/B" + std::to_string(i) + "/x.txt",
                          std::string(version * 200'000, 'x'));
        project_.Pack();
        packaged_ = FilesIn(PackagedPath());
    }

    /// How many of the packaged files have been begun in the store.
    int Begun() const {
        return std::ranges::count_if(packaged_, [](const auto& file) {
            const std::string path = StorePath(file.first);
            std::error_code error;
            // For a missing file the first call yields the largest uintmax_t instead of throwing,
            // which matches no packaged size.
            return fs::file_size(path, error) == fs::file_size(PackagedPath(file.first)) ||
                   fs::exists(path + std::string(engine::kUnfinishedFileSuffix), error);
        });
    }

    /// Starting each time from the store in the folder `before`.
    void ExpectRecoveryFromEveryKill(const std::string& before) {
        const Files old = FilesIn(before);
        const int total = std::ssize(packaged_);
        int cutShort = 0;
        for (const int point : {1, 4, 8, total - 4, total - 2, total - 1, total}) {
            SCOPED_TRACE("killed at file " + std::to_string(point));
            fs::remove_all(StorePath());
            fs::create_directories(StorePath());
            fs::copy(before, StorePath(), fs::copy_options::recursive);
            // The status is ignored, since the program may finish before a poll sees the point
            // reached.
            RunHost([&] { return Begun() >= point; });

            Files left = FilesIn(StorePath());
            std::erase_if(left, [](const auto& file) { return file.first.starts_with("Cache/"); });
            cutShort += left != packaged_;
            for (const auto& file : left) {
                // Name and content are compared as a pair, so a finished file with a mixture of
                // old and new bytes fails.
                EXPECT_TRUE(file.first.ends_with(engine::kUnfinishedFileSuffix) ||
                            file.first == QXGAME::QXBoard::AssetBundleCommon::kUpgradeMarkName ||
                            std::ranges::count(old, file) + std::ranges::count(packaged_, file) > 0)
                    << file.first << " is of neither version";
            }
            ASSERT_EQ(RunHost([] { return false; }), 0);
            EXPECT_EQ(FilesIn(StorePath()), packaged_);
        }
        // If no kill had left a store half done, the rounds would have shown nothing about
        // recovery.
        EXPECT_GT(cutShort, 0);
    }

    TestProject project_;
    Files packaged_;
};

TEST_F(Kills, DuringAnInstall) {
    Publish(1);
    fs::create_directories(TempPath("before"));
    ExpectRecoveryFromEveryKill(TempPath("before"));
}

TEST_F(Kills, DuringAnUpgrade) {
    Publish(1);
    // Copied before version 2 is published, which overwrites `packaged_`.
    fs::copy(PackagedPath(), TempPath("before"), fs::copy_options::recursive);
    Publish(2);
    ExpectRecoveryFromEveryKill(TempPath("before"));
}

}  // namespace
}  // namespace test
