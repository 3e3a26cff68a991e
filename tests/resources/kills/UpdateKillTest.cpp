// An update from a resource server that ends early, in each of its stages, and the start of the real program
// that follows. The update runs in a child process, since only C++ code can start it.

#include <csignal>
#include <filesystem>
#include <functional>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "app/Host.h"
#include "core/crypto/EncryptMD5Tools.h"
#include "platform/base/Files.h"
#include "platform/scene/World.h"
#include "resources/download/Updater.h"
#include "resources/store/AssetBundleCommon.h"
#include "support/Folders.h"
#include "support/Frames.h"
#include "support/Programs.h"
#include "support/content/TestProject.h"
#include "support/http/Nginx.h"
#include "support/store/Store.h"

namespace test {
namespace {

namespace fs = std::filesystem;
using QXGAME::QXBoard::AssetBundleManager;
using QXGAME::QXBoard::Updater;
using Files = std::map<std::string, std::string>;
using Stage = Updater::State;

constexpr int kBundles = 6;

/// What the child does to the update, when `now` first holds.
struct Interruption {
    const char* name;
    std::function<bool(const Updater&)> now;
    bool kills;
    int version;                    ///< That the next start runs.
    bool mixes;                     ///< Whether the store is of both versions before that start.
    Stage ends = Stage::COMPLETED;  ///< When it does not kill.
};

class UpdateKills : public testing::Test {
protected:
    /// Version 1 is installed, and the server has version 2: every bundle changed, one dropped, one new.
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(Publish(1, "package", ""));
        ASSERT_EQ(RunHost(), 1);
        fs::copy(StorePath(), TempPath("before"), fs::copy_options::recursive);
        installed_ = FilesIn(PackagedPath());
        ASSERT_NO_FATAL_FAILURE(Publish(2, "unused", "--server server"));
        published_ = FilesIn(TempPath("server/AssetBundle"));
    }

    void Publish(int version, const std::string& out, const std::string& server) {
        project_.Describe(std::to_string(version)).Remove("Scenes/Start.scene").Remove("Assets/GameRes");
        project_.Script("main", fmt::format("local v = QXAssetBundleManager.Instance.Version "
                                            "Engine.Application.Quit(v == '{0}' and {0} or 99)",
                                            version));
        for (int i = version; i < version + kBundles; ++i)
            project_.File(fmt::format("Assets/GameRes/B{}/x.txt", i), std::string(version * 50'000, 'x'));
        const Outcome packed =
            RunProgram("qxpack", fmt::format("'{}' {} {}", project_.Folder(), out, server));
        ASSERT_EQ(packed.status, 0) << packed.log;
    }

    /// The real program on the store, to its end. Its "main" quits with its version when the store's
    /// manifests say the same.
    static int RunHost() {
        return RunProgram("qxboard", "package --data data --headless --frames 600").status;
    }

    /// Runs an update in a child process until the interruption, which may kill it. The child's log must
    /// match `logged`.
    void RunUpdate(const Interruption& interruption, const std::string& logged = "") {
        const Nginx nginx(TempPath("server"));
        const auto child = [&] {
            QXGAME::QXBoard::StartHost(TempPath("package"), TempPath("data"));
            if (!StepUntil([] { return AssetBundleManager::Instance()->IsReady(); }))
                std::_Exit(2);
            const auto updater = engine::World::Create()->AddComponent<Updater>();
            updater->OnUpdate.Add([&](Updater& run) {
                if (!interruption.now || !interruption.now(run))
                    return;
                if (interruption.kills)
                    std::raise(SIGKILL);
                run.CancelUpdate();
            });
            updater->StartUpdate(nginx.Url(""));
            std::_Exit(StepUntil([&] { return updater->IsDone(); })
                           ? static_cast<int>(updater->CurrentState())
                           : 99);
        };
        if (interruption.kills)
            EXPECT_EXIT(child(), testing::KilledBySignal(SIGKILL), logged);
        else
            EXPECT_EXIT(child(), testing::ExitedWithCode(static_cast<int>(interruption.ends)), logged);
    }

    /// A stage of the run.
    static std::function<bool(const Updater&)> In(Stage stage) {
        return [stage](const Updater& run) { return run.CurrentState() == stage; };
    }

    std::function<bool(const Updater&)> AfterTwoBundles() const {
        return [this](const Updater& run) { return run.CurrentState() == Stage::UPDATE && Replaced() >= 2; };
    }

    /// How many bundles of the store the server's version has replaced.
    int Replaced() const {
        int count = 0;
        for (const auto& [name, digest] : FilesIn(StorePath()))
            count +=
                name.starts_with("assets/") && published_.contains(name) && published_.at(name) == digest;
        return count;
    }

    void ExpectEveryKindToEndInOneVersion(const std::vector<Interruption>& interruptions) {
        for (const Interruption& interruption : interruptions) {
            SCOPED_TRACE(interruption.name);
            RestoreVersion1();
            RunUpdate(interruption);
            EXPECT_EQ(Replaced() > 0, interruption.mixes) << Replaced();
            ExpectAStartToRun(interruption.version);
        }
    }

    static void RestoreVersion1() {
        fs::remove_all(StorePath());
        fs::copy(TempPath("before"), StorePath(), fs::copy_options::recursive);
    }

    /// Runs the real program, and expects it to find the store whole in that version.
    void ExpectAStartToRun(int version) const {
        ASSERT_EQ(RunHost(), version);
        Files store = FilesIn(StorePath());
        // A partial file may stay, for the next update to continue.
        std::erase_if(store, [](const auto& file) {
            return file.first.starts_with("UpdaterCache/") || file.first.ends_with(".dl");
        });
        if (version == 1) {
            EXPECT_EQ(store, installed_);
            return;
        }
        for (const auto& file : store)
            EXPECT_TRUE(published_.contains(file.first) && published_.at(file.first) == file.second)
                << file.first << " is not of the server's version";
        EXPECT_EQ(store.size(), kBundles + 4u);  // With the scripts and the configuration files.
    }

    TestProject project_;
    Files installed_;
    Files published_;
};

TEST_F(UpdateKills, EndInOneWholeVersion) {
    ExpectEveryKindToEndInOneVersion({
        {"killed while fetching the configuration", In(Stage::CONFIG), true, 1, false},
        {"killed after two bundles", AfterTwoBundles(), true, 1, true},
        {"killed before the configuration moves", In(Stage::COPY), true, 1, true},
        {"killed once the configuration is in place", In(Stage::DISPOSE), true, 2, true},
        {"cancelled after two bundles", AfterTwoBundles(), false, 1, true, Stage::CANCEL},
        {"completed", nullptr, false, 2, true},
    });
}

TEST_F(UpdateKills, AServerThatFailsLeavesThePackagedVersion) {
    // The new bundle is fetched last, once the others have been replaced.
    fs::remove(TempPath("server/AssetBundle/" + BundleOf("B7")));
    ExpectEveryKindToEndInOneVersion(
        {{"the server has no new bundle", nullptr, false, 1, true, Stage::FAILED}});
}

TEST_F(UpdateKills, ABundleWithOtherBytesThanTheManifestNamesFailsTheUpdate) {
    const std::string bundle = BundleOf("B3");
    const std::string served = TempPath("server/AssetBundle/" + bundle);
    const std::string sound = ReadText(served);
    std::string changed = sound;
    changed[changed.size() / 2] ^= 1;
    // Served whole, with a length that matches.
    const std::string cutShort = sound.substr(0, sound.size() / 2);

    for (const std::string& bad : {changed, cutShort}) {
        SCOPED_TRACE(bad.size());
        WriteText(served, bad);
        const std::string digest = EncryptMD5Tools::Encrypt(engine::AsBytes(bad));
        RestoreVersion1();
        RunUpdate(
            {"a server with other bytes", nullptr, false, 1, true, Stage::FAILED},
            fmt::format("\\[error\\] AssetBundleDownloader - {} arrived with the MD5 {}, where the main "
                        "manifest gives {}\n\\[error\\] DOWNLOAD_FAILED - {}",
                        bundle, digest, published_.at(bundle), bundle));
        EXPECT_GT(Replaced(), 0);
        // Neither whole nor as a partial file to be continued.
        for (const auto& [name, content] : FilesIn(StorePath()))
            EXPECT_NE(content, digest) << name;
        EXPECT_FALSE(fs::exists(StorePath(bundle + ".dl")));
        ExpectAStartToRun(1);
    }

    WriteText(served, sound);
    RunUpdate({"a sound server", nullptr, false, 2, true});
    ExpectAStartToRun(2);
}

TEST_F(UpdateKills, APackageListThatDoesNotArriveLeavesNone) {
    // A link to itself, which nginx refuses with 403.
    const std::string list = "ResourcesPackage.cfg";
    fs::remove(TempPath("server/AssetBundle/" + list));
    fs::create_symlink(list, TempPath("server/AssetBundle/" + list));
    ASSERT_TRUE(fs::exists(StorePath(list)));
    RunUpdate({"completed", nullptr, false, 2, true});
    ASSERT_EQ(RunHost(), 2);
    EXPECT_FALSE(fs::exists(StorePath(list)));
}

}  // namespace
}  // namespace test
