// The updater and the package downloader, in the whole host.

#include <csignal>
#include <filesystem>
#include <functional>

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <sys/resource.h>

#include "FileServer.h"
#include "core/crypto/EncryptMD5Tools.h"
#include "core/files/CompressTools.h"
#include "platform/assets/MainManifest.h"
#include "platform/base/Files.h"
#include "resources/download/DownloadCache.h"
#include "resources/download/PackageDownloader.h"
#include "resources/download/Updater.h"
#include "resources/store/AssetBundleCommon.h"
#include "resources/store/ResourceManifest.h"
#include "resources/store/ResourcePackages.h"
#include "support/Folders.h"
#include "support/Frames.h"
#include "support/Logs.h"
#include "support/Noise.h"
#include "support/board/BoardTest.h"
#include "support/content/Lzma.h"
#include "support/http/Nginx.h"
#include "support/store/Store.h"

using namespace engine;
using namespace QXGAME::QXBoard;
using namespace test;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

namespace {

namespace fs = std::filesystem;
using Code = UpdateConst::ErrorCode;
using Names = std::vector<std::string>;
using Stage = Updater::State;
using Status = PackageDownloader::Status;
using Store = AssetBundleCommon;

// LuaProj, Zip and Extra travel as .7z archives. Extra and Level are not native, so the store
// starts without them and a package download has to fetch them. Both packages name Extra, which
// shows that a shared bundle is fetched once.
constexpr char kOptions[] = R"(
    "bundles": {"LuaProj": {"compress": true}, "Zip": {"compress": true},
                "Extra": {"native": false, "compress": true}, "Level": {"native": false}},
    "packages": {"One": ["Assets/GameRes/Extra/a.txt", "Assets/GameRes/Same/a.txt"],
                 "Two": ["Assets/GameRes/Extra/a.txt"]})";

// Takes the folder in lower case, as bundle names have it: "zip" gives assets/gameres/zip_ab.
std::string Bundle(const std::string& folder) {
    return "assets/gameres/" + folder + "_ab";
}

// The path in a request, and so the name to use with FileServer::Set. For an archive, .7z is added
// to it.
std::string Remote(const std::string& folder) {
    return "AssetBundle/" + Bundle(folder);
}

// Starts with version 1 running from the store. The tests pack a newer version into the server's
// folder, run the updater in the frames of the host and compare the store with that folder.
class UpdateTest : public BoardTest {
protected:
    /// Runs version 1, which the server has too.
    void SetUp() override {
        for (const std::string folder : {"Same", "Plain", "Zip", "Dropped", "Extra"})
            Write(folder, 1);
        project.File("Assets/GameRes/Level/Cave.scene", R"({"objects": []})");
        // The name of the object tells which main has run: that of version 1 turns Main into one,
        // that of version 2 turns one into two.
        project.Script("main", "Engine.Find('Main').name = 'one'").Describe("1", kOptions);
        project.Pack("unused", "server");
        Start();
        ASSERT_TRUE(World::Find("one"));

        updater = World::Create()->AddComponent<Updater>();
        // Counted and not just noted, so that a second OnDone for the same run is seen.
        updater->OnDone.Add([this](Updater&) { ++ends; });
        updater->OnUpdate.Add([this](Updater& run) {
            EXPECT_THAT(run.CurrentProgress(), testing::AllOf(testing::Ge(0), testing::Le(1)));
            // Records changes alone, so that the lists do not depend on how many frames a stage
            // takes.
            if (states.empty() || states.back() != run.CurrentState())
                states.push_back(run.CurrentState());
            if (progress.empty() || progress.back() != run.CurrentProgress())
                progress.push_back(run.CurrentProgress());
        });
    }

    // The listeners capture the fixture, so the updater has to go before the members that they
    // write to.
    void TearDown() override { World::DestroyImmediate(updater); }

    void Write(const std::string& folder, unsigned seed) {
        project.File("Assets/GameRes/" + folder + "/a.txt", Noise(30'000, seed));
    }

    // Compared with version 1, Plain and Zip change, New is added and Dropped goes, while Same and
    // Extra stay as they were.
    void PublishVersion2() {
        for (const std::string folder : {"Plain", "Zip", "New"})
            Write(folder, 2);
        project.Remove("Assets/GameRes/Dropped").Script("main", "Engine.Find('one').name = 'two'");
        project.Describe("2", kOptions).Pack("unused", "server");
    }

    // Runs an update to its end and returns its code; an empty address stands for the fixture's
    // own server. What earlier runs recorded is cleared first, the requests too, so a later
    // TakeRequests shows this run alone.
    Code Update(const std::string& url = {}) {
        states.clear();
        progress.clear();
        ends = 0;
        server.TakeRequests();
        EXPECT_TRUE(updater->StartUpdate(url.empty() ? server.Url() : url));
        EXPECT_TRUE(StepUntil([&] { return updater->IsDone(); }));
        // Three more frames give a surplus OnDone the chance to show.
        StepFrames(3);
        EXPECT_EQ(ends, 1);
        return updater->CurErrorCode();
    }

    // The server's folder holds the plain bundle next to its archive, so for a bundle that travels
    // compressed this checks the unpacked result.
    static bool IsAsOnServer(const std::string& name) {
        return ReadText(Store::GetFileFullName(name)) == ReadText(TempPath("server/AssetBundle/" + name));
    }

    // Extra is not looked for, since an update does not fetch a bundle that is neither native nor
    // in the store.
    static void ExpectUpToDate() {
        for (const std::string folder : {"luaproj", "same", "plain", "zip", "new"})
            EXPECT_TRUE(IsAsOnServer(Bundle(folder))) << folder;
        for (const char* name : Store::CONFIG_NAMES)
            EXPECT_TRUE(IsAsOnServer(name)) << name;
        EXPECT_FALSE(Store::IsBundleInStore(Bundle("dropped")));
        EXPECT_FALSE(fs::exists(Store::UPDATER_CACHE_PATH()));
    }

    /// Starts the store again, which finds it of two versions and goes back to the packaged one.
    static void ExpectARestartToRunVersion1() {
        // The second version's "main" would find no object of that name.
        World::Find("one")->SetName("Main");
        ASSERT_TRUE(AssetBundleManager::Instance()->Relaunch());
        // The object was renamed to Main above, so it is called one again only after the main of
        // version 1 has run.
        ASSERT_TRUE(
            StepUntil([] { return World::Find("one") && AssetBundleManager::Instance()->IsReady(); }));
        StepFrames(3);
        EXPECT_EQ(AssetBundleManager::Instance()->Version, "1");
        auto files = FilesIn(StorePath());
        // Partial files may stay for a later run to continue. The others must match the packaged
        // files in name and content.
        std::erase_if(files, [](const auto& file) { return file.first.ends_with(".dl"); });
        EXPECT_EQ(files, FilesIn(PackagedPath()));
    }

    /// The scripts and "zip" arrive, "plain" only in part, and then, after `meanwhile`, the run is cancelled.
    void UpdateHalfway(const std::function<void()>& meanwhile = {}) {
        // Stalling, where a hang-up would fail the transfer, holds the run open until the test
        // cancels it at a known point.
        server.Set(Remote("plain"), {.sendOnly = 5000, .stalls = true});
        ASSERT_TRUE(updater->StartUpdate(server.Url()));
        EXPECT_FALSE(updater->StartUpdate(server.Url()));
        // The partial file has exactly 5000 bytes here, because the trailer is missing while bytes
        // arrive and is added by the stop. With an error code, file_size reports a file that is
        // not there yet by its result and does not throw.
        ASSERT_TRUE(StepUntil([] {
            std::error_code missing;
            return IsAsOnServer(Bundle("zip")) && IsAsOnServer(Bundle("luaproj")) &&
                   fs::file_size(Store::GetFileFullName(Bundle("plain") + ".dl"), missing) == 5000;
        }));
        if (meanwhile)
            meanwhile();
        updater->CancelUpdate();
        // The number is open, as the transfer of "new" may still have been running too.
        EXPECT_GE(TakeErrors("DOWNLOAD_FAILED - "), 1);
        server.Set(Remote("plain"), {});
    }

    FileServer server{TempPath("server")};
    Ref<Updater> updater;
    std::vector<Stage> states;
    std::vector<float> progress;
    int ends = 0;
};

TEST_F(UpdateTest, AnUpdateFromNginxRunsTheNewMain) {
    PublishVersion2();
    const Nginx nginx(TempPath("server"));
    ASSERT_EQ(Update(nginx.Url("")), Code::NONE);

    EXPECT_TRUE(World::Find("two"));
    EXPECT_EQ(AssetBundleManager::Instance()->Version, "2");
    ExpectUpToDate();
    // Seven stages; the tests of failures and cancels below count their states against this list.
    EXPECT_THAT(states, ElementsAre(Stage::INIT, Stage::VERIFY, Stage::CONFIG, Stage::UPDATE, Stage::COPY,
                                    Stage::DISPOSE, Stage::COMPLETED));
    EXPECT_EQ(updater->CurrentProgress(), 1);
    // Each stage has its share; the bundles have most of it.
    const auto near = [](float value) { return testing::FloatNear(value, 1e-4f); };
    // The first seven and the last five values are checked one by one, so at least two more must
    // lie between them, from the bundles.
    ASSERT_GT(progress.size(), 13u);
    // The step from 0.05 to 0.075 is made in three equal parts of 0.025 / 3, about 0.0083 each.
    // The same holds for 0.95 to 0.975 at the end.
    EXPECT_THAT(
        std::vector(progress.begin(), progress.begin() + 7),
        ElementsAre(0, near(0.025f), near(0.05f), near(0.0583f), near(0.0667f), near(0.075f), near(0.1f)));
    EXPECT_THAT(std::vector(progress.end() - 5, progress.end()),
                ElementsAre(near(0.95f), near(0.9583f), near(0.9667f), near(0.975f), 1));
    EXPECT_TRUE(std::ranges::is_sorted(progress));
    EXPECT_THAT(nginx.AccessLog(), HasSubstr("luaproj_ab.7z 200"));
    // "same" has not changed and "extra" is not native, so neither may be asked for.
    EXPECT_THAT(nginx.AccessLog(), Not(testing::ContainsRegex("same_ab|extra_ab")));
}

TEST_F(UpdateTest, ASecondRunFetchesOnlyWhatIsMissing) {
    PublishVersion2();
    UpdateHalfway();
    // The kept 5000 bytes grow by at most 1000 and the server hangs up, so this run fails as well
    // but still leaves something to continue.
    server.Set(Remote("plain"), {.sendOnly = 1000});
    server.Set(Remote("new"), {.status = 500});
    // Whether "new" had arrived is open, so it is taken away.
    fs::remove(Store::GetFileFullName(Bundle("new")));
    EXPECT_EQ(Update(), Code::DOWNLOAD_FAILED);
    EXPECT_EQ(states.back(), Stage::FAILED);
    EXPECT_GE(TakeErrors("DOWNLOAD_FAILED"), 2);
    TakeWarnings("download failed!");
    // The installed version stays 1 until a run completes, although some bundles of version 2 are
    // in the store already.
    EXPECT_EQ(AssetBundleManager::Instance()->GetCurrentResVersion(), "1");

    server.Set(Remote("plain"), {});
    server.Set(Remote("new"), {});
    ASSERT_EQ(Update(), Code::NONE);
    // The scripts and "zip" are the archives of this update. They arrived in the first run, and
    // two failed runs later they must still count as present.
    EXPECT_THAT(server.TakeRequests(), Not(Contains(HasSubstr(".7z"))));
    ExpectUpToDate();
}

TEST_F(UpdateTest, ABundleOfAnAbandonedVersionIsReplaced) {
    PublishVersion2();
    UpdateHalfway();
    Write("Zip", 3);
    project.Describe("3", kOptions).Pack("unused", "server");
    // "plain" is the same in version 3, so its 5000 kept bytes would be continued to 10000, and
    // the wait in UpdateHalfway for exactly 5000 would not end.
    fs::remove(Store::GetFileFullName(Bundle("plain") + ".dl"));
    UpdateHalfway();
    DownloadCache cache;
    ASSERT_TRUE(cache.Load(Store::DOWNLOADCACHE_FILE_PATH()));
    // The cache must name the hash of version 3, whose file is in the store now, and no longer
    // that of version 2.
    EXPECT_EQ(cache.GetHash(Bundle("zip")),
              Store::LoadMainManifestByPath(TempPath("server/AssetBundle/AssetBundle"))->Hash(Bundle("zip")));

    // The installed manifest and the new one now agree on "zip", but the file in the store is of
    // version 3. Comparing the two manifests would not reveal that; the update has to replace the
    // file all the same.
    Write("Zip", 1);  // As in the installed manifest again.
    project.Describe("4", kOptions).Pack("unused", "server");
    ASSERT_EQ(Update(), Code::NONE);
    EXPECT_THAT(server.TakeRequests(), Contains(Remote("plain") + " bytes=5000-"));
    ExpectUpToDate();
}

TEST_F(UpdateTest, AnEarlyFailureLeavesTheStoreAsItWas) {
    PublishVersion2();
    const auto expectFailure = [&](Code code, std::string_view logged, const std::string& url = {}) {
        EXPECT_EQ(Update(url), code);
        EXPECT_EQ(TakeErrors(logged), 1);
        // As many as in a run that completes: a failed run still passes through the later stages
        // and ends with FAILED in place of COMPLETED.
        EXPECT_EQ(states.size(), 7u);
        EXPECT_EQ(AssetBundleManager::Instance()->GetCurrentResVersion(), "1");
        // "dropped" is not part of version 2, so its presence shows that nothing old has been
        // removed.
        EXPECT_TRUE(Store::IsBundleInStore(Bundle("dropped")));
    };
    expectFailure(Code::INVALID_URL, "UpdateManager : INVALID_URL\nCan't find valid", RefusingUrl());

    for (const char* damaged : {"", "no cipher"}) {
        server.Put("AssetBundle/ResourcesManifest.cfg", damaged);
        expectFailure(Code::LOAD_RESOURCE_MAINIFEST_FAILED, "Can't load new verion ResourcesManifest!");
    }
    // ResourcesManifest.cfg is still damaged from the loop above. That the error is about the main
    // manifest shows that this one is loaded first.
    server.Put("AssetBundle/AssetBundle", "no bundle");
    expectFailure(Code::LOAD_MAIN_MAINIFEST_FAILED, "Can't find new version MainManifest!");
    TakeWarnings("is damaged");

    server.Set("AssetBundle/AssetBundle", {.status = 404});
    expectFailure(Code::DOWNLOAD_RULE_FAILED, "AssetBundle download failed!");

    server.Set("AssetBundle/AssetBundle", {});
    // Packs the version once more and copies it over the damaged files, so that the error set
    // below is the one thing left to fail the update.
    project.Pack("unused", "server2");
    fs::copy(TempPath("server2"), TempPath("server"),
             fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    // An error that the store already has must end the update with the same code.
    AssetBundleManager::Instance()->Error(Code::WRITE_ERROR);
    TakeErrors("AssetBundleManager : ");
    expectFailure(Code::WRITE_ERROR, "UpdateManager : WRITE_ERROR");
}

TEST_F(UpdateTest, AStartAfterAnUnfinishedUpdateRunsThePackagedVersion) {
    PublishVersion2();
    // The new bundle comes last, after the others have been replaced.
    server.Set(Remote("new"), {.status = 500});
    EXPECT_EQ(Update(), Code::DOWNLOAD_FAILED);
    EXPECT_GE(TakeErrors("DOWNLOAD_FAILED"), 1);
    EXPECT_TRUE(IsAsOnServer(Bundle("zip")));
    // The store now mixes bundles of both versions, so the packaged files have to come back.
    ExpectARestartToRunVersion1();

    server.Set(Remote("new"), {});
    UpdateHalfway([] {
        // The store leaves the work of a run in progress alone.
        LaunchStore();
        EXPECT_TRUE(IsAsOnServer(Bundle("zip")));
        // The mark is there while an update is unfinished and is gone after the run that
        // completes, as checked at the end.
        EXPECT_TRUE(FileExists(StorePath(Store::kUpgradeMarkName)));
    });
    ExpectARestartToRunVersion1();

    // What was begun is continued.
    ASSERT_EQ(Update(), Code::NONE);
    // The partial file has outlived the restart, which brought back the packaged bundles.
    EXPECT_THAT(server.TakeRequests(), Contains(Remote("plain") + " bytes=5000-"));
    EXPECT_TRUE(World::Find("two"));
    ExpectUpToDate();
    EXPECT_FALSE(FileExists(StorePath(Store::kUpgradeMarkName)));
}

TEST_F(UpdateTest, ThePackageListIsTheServersOrNone) {
    // An empty main lets the same update run several times, since it does not depend on what an
    // earlier main named the object.
    project.Script("main", "")
        .Remove("Assets/GameRes/Dropped")
        .Describe("2", kOptions)
        .Pack("unused", "server");
    const std::string live = Store::GetFileFullName("ResourcesPackage.cfg");
    const std::string list = "AssetBundle/ResourcesPackage.cfg";
    // The list is optional: a server error, a missing file and a transfer cut at 100 bytes must
    // each still let the update complete.
    const FileServer::Manner failures[] = {{.status = 500}, {.status = 404}, {.sendOnly = 100}};
    for (const FileServer::Manner& failure : failures) {
        SCOPED_TRACE(failure.status);
        // Plants an older list in the store and another in the updater's cache. Neither may stand
        // in for the one that did not arrive.
        WriteText(live, ReadText(PackagedPath("ResourcesPackage.cfg")));
        WriteText(Store::GetUpdaterCacheFileFullName("ResourcesPackage.cfg"), "stale");
        server.Set(list, failure);
        ASSERT_EQ(Update(), Code::NONE);
        EXPECT_FALSE(FileExists(live));
        EXPECT_EQ(AssetBundleManager::Instance()->ResPackages()->Find("One"), nullptr);
    }
    TakeWarnings("HttpAsyDownload - ");

    server.Set(list, {});
    ASSERT_EQ(Update(), Code::NONE);
    EXPECT_TRUE(IsAsOnServer("ResourcesPackage.cfg"));
    EXPECT_NE(AssetBundleManager::Instance()->ResPackages()->Find("One"), nullptr);
}

TEST_F(UpdateTest, AListenerMayCancelInAnyStateOrDestroyIt) {
    project.Script("main", "").Describe("2", kOptions).Pack("unused", "server");
    Stage from = Stage::NONE;
    updater->OnUpdate.Add([&](Updater& run) {
        // Compares with >= and not ==, so that a run which has passed the chosen state is
        // cancelled too.
        if (run.CurrentState() >= from)
            run.CancelUpdate();
    });
    for (int state = 1; state <= static_cast<int>(Stage::COMPLETED); ++state) {
        from = static_cast<Stage>(state);
        EXPECT_EQ(Update(), Code::NONE);
        // The states up to the one where the cancel came, and then CANCEL: a cancel in the third
        // gives four. Even in COMPLETED it still turns the state into CANCEL.
        EXPECT_EQ(states.size(), state + 1u);
        EXPECT_EQ(updater->CurrentState(), Stage::CANCEL);
    }

    // Reset by hand, because RestartUpdate does not go through Update.
    ends = 0;
    // The listener destroys the object that is calling it. The run must then end as ABORT and
    // still report its end once.
    updater->OnUpdate.Add([](Updater& run) { World::DestroyImmediate(Ref<Updater>(run)); });
    EXPECT_TRUE(updater->RestartUpdate());
    StepFrames(3);
    EXPECT_EQ(states.back(), Stage::ABORT);
    EXPECT_EQ(ends, 1);
}

class PackageTest : public UpdateTest {
protected:
    void SetUp() override {
        UpdateTest::SetUp();
        packages = World::Create()->AddComponent<PackageDownloader>();
        // Shares the counter with the updater's listener, which is fine as a test runs one of the
        // two at a time and each run starts it from zero.
        packages->OnDone.Add([this](PackageDownloader&) { ++ends; });
    }

    Code Download(std::optional<Names> names, const std::string& url) {
        ends = 0;
        // The first address refuses, so the download must move on to the second. The list is made
        // anew for each run because the downloader writes into it, as the first test below checks.
        urls = std::make_shared<Names>(Names{RefusingUrl(), url});
        EXPECT_TRUE(packages->StartDownload(urls, names ? std::make_shared<Names>(*names) : nullptr));
        EXPECT_TRUE(StepUntil([&] { return packages->IsDone(); }));
        StepFrames(3);
        EXPECT_EQ(ends, 1);
        return packages->CurErrorCode();
    }

    Ref<PackageDownloader> packages;
    std::shared_ptr<Names> urls;
};

TEST_F(PackageTest, FetchesTheMissingBundlesOfPackagesAndScenes) {
    // One and Two share "extra", Cave is a scene in "level", and Unknown is passed over as long as
    // other names lead to bundles. "same" belongs to One as well but is already in the store.
    ASSERT_EQ(Download(Names{"One", "Two", "Cave", "Unknown"}, server.Url()), Code::NONE);
    EXPECT_EQ(packages->CurStatus(), Status::Completed);
    EXPECT_THAT(server.TakeRequests(),
                testing::UnorderedElementsAre(Remote("extra") + ".7z", Remote("level")));
    EXPECT_TRUE(IsAsOnServer(Bundle("level")));
    EXPECT_TRUE(AssetBundleManager::Instance()->LoadAsset("Assets/GameRes/Extra/a.txt"));
    EXPECT_EQ(urls->back(), server.Url() + "AssetBundle/");

    EXPECT_EQ(Download(Names{"One"}, server.Url()), Code::NONE);
    // With nothing missing, no file is requested at all.
    EXPECT_THAT(server.TakeRequests(), testing::IsEmpty());
}

TEST_F(PackageTest, ReportsWhyItFailed) {
    server.Set(Remote("level"), {.status = 404});
    EXPECT_EQ(Download(Names{"One"}, RefusingUrl()), Code::INVALID_URL);
    EXPECT_EQ(Download(std::nullopt, server.Url()), Code::INVALID_PACKAGE_NAME);
    EXPECT_EQ(Download(Names{"Unknown"}, server.Url()), Code::NO_ASSET_BUNDLE);
    EXPECT_EQ(Download(Names{"Cave"}, server.Url()), Code::DOWNLOAD_FAILED);
    EXPECT_EQ(packages->CurStatus(), Status::Failed);
    // The empty text matches whatever was logged, so the four failed runs must leave exactly five
    // errors between them.
    EXPECT_EQ(TakeErrors(""), 5);
}

TEST_F(PackageTest, ACancelFromTheListenerEndsItOnceAndKeepsThePartialFile) {
    server.Set(Remote("extra") + ".7z", {.sendOnly = 700, .stalls = true});
    packages->OnUpdate.Add([](PackageDownloader& run) {
        // The server stops after 700 bytes, so the value is reached with the transfer still open.
        if (run.CurrentValue() == 700)
            run.CancelDownload();
    });
    EXPECT_EQ(Download(Names{"One"}, server.Url()), Code::NONE);
    EXPECT_EQ(packages->CurStatus(), Status::Cancel);
    // The 700 bytes that arrived and the 32 digits of the trailer.
    EXPECT_EQ(fs::file_size(Store::GetFileFullName(Bundle("extra") + ".7z.dl")), 732u);
    EXPECT_EQ(TakeErrors("DOWNLOAD_FAILED - "), 1);
}

/// A server whose file of one bundle is not what the manifests describe.
class BadServerTest : public PackageTest {
protected:
    /// The server's own: of version 2 for the update, of 1, as the store's, for the package.
    static ResourceManifestData::AssetBundle ServersRecord(const std::string& name) {
        // Returned by value, since nothing here holds on to the manifest that Find points into.
        // For an update it has to be called after PublishVersion2, or it gives the sizes of
        // version 1.
        return *Store::LoadResourcesManifestByPath(TempPath("server/AssetBundle/ResourcesManifest.cfg"))
                    ->Find(name);
    }

    /// An update, or else a package download of a bundle of version 1, from nginx serving `bad` in place of
    /// the bundle's file: expects it to fail with the error `logged` and to keep nothing of it, and then a
    /// run from the sound server to complete. With `limitsFiles`, the process may write no file of more than
    /// a MiB from then on.
    void ExpectRefusedThenCompleted(bool updates, const std::string& folder, bool archived,
                                    const std::string& bad, const std::string& logged,
                                    bool limitsFiles = false) {
        const std::string name = Bundle(folder);
        const std::string plain = TempPath("server/" + Remote(folder));
        const std::string served = archived ? CompressTools::GetCompressFileName(plain) : plain;
        // Kept to repair the server for the second run.
        const std::string sound = ReadText(served);
        const std::string kept = Store::GetFileFullName(name);
        // An update finds version 1 of the bundle in the store, which must survive the failure.
        // For "extra" and "level" there is none, and none may appear.
        const std::optional<std::string> earlier =
            fs::exists(kept) ? std::optional(ReadText(kept)) : std::nullopt;
        // Written before the limit below is set, because some of the bad files are 8 MiB and would
        // not fit under it.
        WriteText(served, bad);
        if (limitsFiles) {
            // Nothing may be written that would fill a device first and be checked afterwards.
            std::signal(SIGXFSZ, SIG_IGN);
            // The limit lies between the sound bundles, of less than 100000 bytes, and the 8 MiB
            // of the bad ones: the second run works under it, while writing a bad file out in full
            // would fail.
            const rlimit limit{1 << 20, RLIM_INFINITY};
            ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
        }

        const Nginx nginx(TempPath("server"));
        const auto run = [&] {
            // One and Cave lead to "extra" and "level", so both bundles are fetched whichever of
            // them is bad.
            return updates ? Update(nginx.Url("")) : Download(Names{"One", "Cave"}, nginx.Url(""));
        };
        EXPECT_EQ(run(), Code::DOWNLOAD_FAILED);
        if (updates) {
            EXPECT_EQ(states.back(), Stage::FAILED);
            EXPECT_EQ(AssetBundleManager::Instance()->GetCurrentResVersion(), "1");
        } else {
            EXPECT_EQ(packages->CurStatus(), Status::Failed);
        }
        EXPECT_EQ(TakeErrors(logged), 1);
        // Checked before the general text below, which would match this error as well.
        EXPECT_EQ(TakeErrors("DOWNLOAD_FAILED - " + name), 1);
        TakeErrors("DOWNLOAD_FAILED");  // Of the transfer that was stopped, and of the run.
        TakeWarnings("download failed!");
        // Neither whole nor as a partial file to be continued; the store's own stays.
        EXPECT_EQ(fs::exists(kept) ? std::optional(ReadText(kept)) : std::nullopt, earlier);
        // The forms in which a refused transfer could linger: partial, complete archive, partial
        // archive and unfinished output. Whatever was left could be continued or taken for the
        // bundle by the next run.
        const std::string suffixes[] = {".dl", ".7z", ".7z.dl", std::string(kUnfinishedFileSuffix)};
        for (const std::string& suffix : suffixes)
            EXPECT_FALSE(fs::exists(Store::GetFileFullName(name + suffix))) << suffix;

        // The same server process goes on with the sound file, so the second run differs in
        // nothing else.
        WriteText(served, sound);
        EXPECT_EQ(run(), Code::NONE);
        if (updates) {
            ExpectUpToDate();
        } else {
            EXPECT_EQ(packages->CurStatus(), Status::Completed);
            EXPECT_TRUE(IsAsOnServer(Bundle("extra")));
            EXPECT_TRUE(IsAsOnServer(Bundle("level")));
        }
    }
};

/// A server whose file of a bundle holds other bytes than those whose MD5 the main manifest gives it.
struct WrongBytes {
    // Becomes part of the test's name, so it must be unique and made of letters and digits.
    const char* name;
    bool updates;        ///< Or else a package download, of a bundle of version 1.
    const char* folder;  ///< In lower case, as in the bundle's name.
    bool archived;       ///< Whether the bundle travels compressed.
    std::string (*damage)(std::string bytes);
};

// GoogleTest finds this by the type's namespace and prints the name in place of the raw bytes of
// the row.
void PrintTo(const WrongBytes& row, std::ostream* out) {
    *out << row.name;
}

// Flips one bit in the middle. The length stays the same, so it cannot give the damage away.
std::string Changed(std::string bytes) {
    bytes[bytes.size() / 2] ^= 1;
    return bytes;
}

// The server announces the true length of the shorter file, so to HTTP the transfer is complete.
std::string CutShort(std::string bytes) {
    return bytes.substr(0, bytes.size() / 2);
}

class WrongBytesTest : public BadServerTest, public testing::WithParamInterface<WrongBytes> {};

TEST_P(WrongBytesTest, FailTheRunAndAreNotKept) {
    const WrongBytes& row = GetParam();
    if (row.updates)
        PublishVersion2();
    const std::string name = Bundle(row.folder);
    const std::string plain = ReadText(TempPath("server/" + Remote(row.folder)));
    const std::string bad = row.damage(plain);
    const std::string badDigest = EncryptMD5Tools::Encrypt(AsBytes(bad));
    std::string served = bad;
    if (row.archived) {
        // The damaged bundle is packed into a sound archive. Unpacking succeeds, and the digest of
        // the result is what shows the damage.
        ASSERT_TRUE(CompressTools::CompressFile(WriteText(TempPath("bad"), bad)));
        served = ReadText(TempPath("bad.7z"));
    }
    ExpectRefusedThenCompleted(row.updates, row.folder, row.archived, served,
                               fmt::format("{} arrived with the MD5 {}, where the main manifest gives {}",
                                           name, badDigest, EncryptMD5Tools::Encrypt(AsBytes(plain))));
    // Looks through the whole store by content, so the bad bytes would be found under whatever
    // name they had been left.
    for (const auto& [file, digest] : FilesIn(StorePath()))
        EXPECT_NE(digest, badDigest) << file;
}

// The archived column must agree with kOptions: "zip" and "extra" travel compressed, "plain" and
// "level" do not. Each kind is tried by an update and by a package download.
INSTANTIATE_TEST_SUITE_P(
    Servers, WrongBytesTest,
    testing::Values(WrongBytes{"UpdateWithAChangedBundle", true, "plain", false, Changed},
                    WrongBytes{"UpdateWithACutShortBundle", true, "plain", false, CutShort},
                    WrongBytes{"UpdateWithAChangedArchive", true, "zip", true, Changed},
                    WrongBytes{"PackageWithAChangedBundle", false, "level", false, Changed},
                    WrongBytes{"PackageWithACutShortBundle", false, "level", false, CutShort},
                    WrongBytes{"PackageWithAChangedArchive", false, "extra", true, Changed}),
    [](const auto& info) { return std::string(info.param.name); });

/// A server whose archive of a bundle is a small stream of zeros that unpacks to far more than the size the
/// resource manifest gives the bundle.
struct Bomb {
    const char* name;
    bool updates;
    const char* folder;
    // With a length, the excess could be told from the header. Without one it shows only while
    // unpacking, so both have to be tried.
    bool givesItsLength;  ///< Or else its header gives none, and the stream ends with a marker.
};

void PrintTo(const Bomb& row, std::ostream* out) {
    *out << row.name;
}

class UnpackBombTest : public BadServerTest, public testing::WithParamInterface<Bomb> {};

TEST_P(UnpackBombTest, StopsAtTheManifestsSizeAndIsNotKept) {
    // 8 MiB, more than 80 times the size that the manifest may give and eight times what a file
    // may have here.
    constexpr std::uint64_t kZeros = 8 << 20;
    const Bomb& row = GetParam();
    if (row.updates)
        PublishVersion2();
    const std::string name = Bundle(row.folder);
    const std::int64_t size = ServersRecord(name).Size;
    // Keeps the true size well below the limit of 1 MiB, so that the sound bundle can be written
    // in the second run.
    ASSERT_LT(size, 100'000);

    // Unpacking without a bound would hit the file limit first and fail with another message than
    // this one, which names the manifest's size.
    ExpectRefusedThenCompleted(
        row.updates, row.folder, true, LzmaOfZeros(kZeros, row.givesItsLength ? kZeros : kNoLength),
        fmt::format("AssetBundleDownloader - {} unpacks to more than the {} bytes that the resource manifest "
                    "gives it",
                    name, size),
        true);
}

INSTANTIATE_TEST_SUITE_P(Servers, UnpackBombTest,
                         testing::Values(Bomb{"UpdateWithoutALength", true, "zip", false},
                                         Bomb{"UpdateWithItsLength", true, "zip", true},
                                         Bomb{"PackageWithoutALength", false, "extra", false},
                                         Bomb{"PackageWithItsLength", false, "extra", true}),
                         [](const auto& info) { return std::string(info.param.name); });

/// A server that sends far more for a bundle than the resource manifest gives the file that travels: a wrong
/// or swapped file, with its true length.
struct Oversize {
    const char* name;
    bool updates;
    const char* folder;
    bool archived;
};

void PrintTo(const Oversize& row, std::ostream* out) {
    *out << row.name;
}

class OversizeTest : public BadServerTest, public testing::WithParamInterface<Oversize> {};

TEST_P(OversizeTest, StopsAtTheManifestsSizeAndIsNotKept) {
    const Oversize& row = GetParam();
    if (row.updates)
        PublishVersion2();
    const std::string name = Bundle(row.folder);
    // The message names the file that travels, with .7z for an archive, while the record is found
    // under the bundle's name.
    const std::string file = row.archived ? CompressTools::GetCompressFileName(name) : name;
    const auto record = ServersRecord(name);
    // The bound is that of the transfer, so for an archive it is the compressed size.
    const std::int64_t size = row.archived ? record.CompressSize : record.Size;
    ASSERT_LT(size, 100'000);

    // Noise of 8 MiB with its true length: the transfer itself is in order, and the excess over
    // the manifest is the reason to stop it.
    ExpectRefusedThenCompleted(
        row.updates, row.folder, row.archived, Noise(8 << 20, 7),
        fmt::format("AssetBundleDownloader - {} arrives with more than the {} bytes that "
                    "the resource manifest gives it",
                    file, size),
        true);
}

INSTANTIATE_TEST_SUITE_P(Servers, OversizeTest,
                         testing::Values(Oversize{"UpdateWithABundle", true, "plain", false},
                                         Oversize{"UpdateWithAnArchive", true, "zip", true},
                                         Oversize{"PackageWithABundle", false, "level", false},
                                         Oversize{"PackageWithAnArchive", false, "extra", true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
