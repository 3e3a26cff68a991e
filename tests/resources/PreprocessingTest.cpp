/*
 * Runs the store's launch from start to end against packages built in a temporary folder, then
 * looks at what lies in the store folder and what the store reports. The fixture publishes a
 * package and records its files in packaged_, which is the expected content of the store. A test
 * then damages or upgrades the package or the store, launches, and hands over to
 * ExpectCompleteStore or ExpectFailure. The store is one shared instance, so every check concerns
 * the latest launch. The last two tests drive the batch copy without the fixture.
 */
#include <filesystem>

#include <gmock/gmock.h>

#include "platform/base/Files.h"
#include "platform/base/Strings.h"
#include "resources/store/PreprocessInformation.h"
#include "support/Folders.h"
#include "support/Frames.h"
#include "support/Logs.h"
#include "support/content/TestProject.h"
#include "support/store/Store.h"

namespace QXGAME::QXBoard {
namespace {

namespace fs = std::filesystem;
using namespace test;
using Code = UpdateConst::ErrorCode;
using Status = AssetBundleManager::PreprocessStatus;
using testing::ElementsAre;

constexpr char kManifest[] = "ResourcesManifest.cfg";

class Preprocessing : public testing::Test {
protected:
    // Each folder's file holds the folder's own name, so no two bundles have the same content.
    // Publishing from here uses zipped_ as false, even when the object is a FolderOrZip.
    Preprocessing() {
        for (const std::string folder : {"A", "B", "C", "Remote"})
            project_.File("Assets/GameRes/" + folder + "/x.txt", folder);
        Publish("1.0.0");
    }

    // Packs the project under the given version and makes packaged_ match it. Remote is marked as
    // not native, so the manifest knows it but a first install does not bring it. A is marked for
    // startup, so a launch loads it.
    void Publish(std::string_view version) {
        project_.Describe(version, R"("bundles": {"Remote": {"native": false}, "A": {"startup": true}})")
            .Pack();
        // Has to come before the zip step: afterwards the path is a single file and there is no
        // folder left to list.
        packaged_ = FilesIn(PackagedPath());
        if (zipped_) {
            project_.Pack("package.zip");
            // The zip takes over the folder's path, so the store is launched in the same way for
            // both forms. The folder must go first, since a file cannot be renamed onto a folder.
            fs::remove_all(TempPath("package"));
            fs::rename(TempPath("package.zip"), TempPath("package"));
        }
    }

    // Publishes 1.1.0 with one bundle of each kind: A changed, B untouched, C dropped and D added.
    void PublishUpgrade() {
        // In zip form a file stands where the packer is to write its folder.
        if (zipped_)
            fs::remove(TempPath("package"));
        project_.File("Assets/GameRes/A/x.txt", "changed").Remove("Assets/GameRes/C");
        project_.File("Assets/GameRes/D/x.txt", "new");
        Publish("1.1.0");
    }

    // Launches and expects success. Whole maps are compared, so a left-over file in the store
    // fails the test just as a missing one does.
    void ExpectCompleteStore(const std::string& version) {
        const AssetBundleManager& store = LaunchStore();
        EXPECT_EQ(store.CurErrorCode(), Code::NONE);
        EXPECT_EQ(store.Version, version);
        EXPECT_EQ(FilesIn(StorePath()), packaged_);
    }

    // Needs a launch made by the caller, and steps frames until it has ended. A failed run still
    // becomes ready, but with an empty version and with no manifest, asset or bundle list to use,
    // whatever files it has already written. The message needs to be only a part of the one error
    // that is logged.
    void ExpectFailure(Code code, std::string_view message) {
        EXPECT_TRUE(StepUntil([&] { return store_->IsReady(); }));
        EXPECT_EQ(store_->CurErrorCode(), code);
        EXPECT_EQ(store_->Version, "");
        EXPECT_FALSE(store_->ResManifest());
        EXPECT_FALSE(store_->LoadAsset("Assets/GameRes/A/x.txt"));
        EXPECT_FALSE(store_->FindAllAssetNames(BundleOf("A")));
        EXPECT_FALSE(fs::exists(StorePath("Cache")));
        EXPECT_EQ(TakeErrors(message), 1);
    }

    /// Makes the next write of that file run out of space.
    static void FillDiskFor(const std::string& name) {
        // The bundle's folder may not exist yet, and the link could not be made without it.
        fs::create_directories(fs::path(StorePath(name)).parent_path());
        // A write to /dev/full fails with "No space left on device". The link has the name under
        // which an unfinished file is written, so the copy opens the device in its place.
        fs::create_symlink("/dev/full", StorePath(name).append(engine::kUnfinishedFileSuffix));
    }

    static void EditDescription(const std::string& path, std::string_view from, std::string_view to) {
        WriteDescription(path, engine::ReplaceAll(ReadDescription(path), from, to));
    }

    TestProject project_;
    // Read by Publish and PublishUpgrade, so it must be set before either is called.
    bool zipped_ = false;
    // What the store should hold after the next good launch. Publish overwrites it, so a test that
    // expects something else must change it after publishing.
    std::map<std::string, std::string> packaged_;
    engine::Ref<AssetBundleManager> store_ = AssetBundleManager::Instance();
};

class FolderOrZip : public Preprocessing, public testing::WithParamInterface<bool> {
protected:
    FolderOrZip() {
        // The base constructor has already published a folder, as zipped_ was still false then.
        // Only the second Publish gives the form that the parameter asks for.
        zipped_ = GetParam();
        Publish("1.0.0");
    }
};

INSTANTIATE_TEST_SUITE_P(Package, FolderOrZip, testing::Bool(),
                         [](const auto& info) { return info.param ? "Zip" : "Folder"; });

TEST_P(FolderOrZip, TheFirstStartInstalls) {
    int readyCalls = 0;
    store_->Launch([&] {
        ++readyCalls;
        // The store must already be ready, with its version set, when the callback runs, so that
        // callers can load from inside it.
        EXPECT_TRUE(store_->IsReady());
        EXPECT_EQ(store_->Version, "1.0.0");
    });
    // Refused while the launch is still running.
    EXPECT_FALSE(store_->Relaunch());
    std::vector<Status> steps;
    // The status is sampled between frames and noted only when it differs from the last one:
    // Install, Install, Load becomes Install, Load. The information turns null when the run is
    // over, which ends the wait.
    ASSERT_TRUE(StepUntil([&] {
        const auto progress = store_->preprocessInformation();
        if (progress && (steps.empty() || steps.back() != progress->CurStatus))
            steps.push_back(progress->CurStatus);
        return !progress;
    }));
    EXPECT_THAT(steps, ElementsAre(Status::Install, Status::Load, Status::Dispose, Status::Completed));
    EXPECT_EQ(readyCalls, 1);
    EXPECT_EQ(FilesIn(StorePath()), packaged_);
    // The three flags show in the result: Remote is not installed, A is installed and loaded, B is
    // installed but not loaded.
    EXPECT_FALSE(store_->IsExist(BundleOf("Remote")));
    EXPECT_TRUE(store_->FindLoadedAssetBundle(BundleOf("A")));
    EXPECT_FALSE(store_->FindLoadedAssetBundle(BundleOf("B")));
}

TEST_P(FolderOrZip, AnEqualVersionOnlyRestoresWhatIsMissing) {
    LaunchStore();
    fs::remove(StorePath(BundleOf("B")));
    // Left over as if an earlier copy had been cut off. It is not in packaged_, so the launch has
    // to clear it away.
    WriteText(StorePath(BundleOf("C")).append(engine::kUnfinishedFileSuffix), "half");
    // A second link from outside the store tells whether a file was replaced. Left alone, it keeps
    // a link count of 2; a new file put in its place would have 1, even with equal bytes.
    for (const std::string& name : {BundleOf("C"), std::string(kManifest)})
        fs::create_hard_link(StorePath(name), TempPath(fs::path(name).filename().string()));

    ExpectCompleteStore("1.0.0");
    EXPECT_EQ(fs::hard_link_count(StorePath(BundleOf("C"))), 2) << "was copied again";
    EXPECT_EQ(fs::hard_link_count(StorePath(kManifest)), 2) << "was copied again";
}

TEST_P(FolderOrZip, ANewerPackageChangesAddsDropsAndRestores) {
    LaunchStore();
    // B is the same in both versions, so comparing the manifests alone would not show that it is
    // missing.
    fs::remove(StorePath(BundleOf("B")));
    PublishUpgrade();
    // Stands for a Remote bundle that was fetched earlier, with C's bytes as its content. The
    // upgrade has to keep it although the package lacks it. This comes after PublishUpgrade, which
    // rebuilds packaged_, and before the launch, which drops C.
    packaged_[BundleOf("Remote")] = FilesIn(StorePath()).at(BundleOf("C"));
    fs::copy_file(StorePath(BundleOf("C")), StorePath(BundleOf("Remote")));
    ExpectCompleteStore("1.1.0");
}

TEST_P(FolderOrZip, ANewerStoreIsLeftAlone) {
    LaunchStore();
    // Puts the store at 1.0.1, above the package's 1.0.0.
    EditDescription(StorePath(kManifest), "1.0.0", "1.0.1");
    fs::remove(StorePath(BundleOf("B")));
    // Recorded without B: the older package must not even restore a missing bundle.
    packaged_ = FilesIn(StorePath());
    ExpectCompleteStore("1.0.1");
}

TEST_P(FolderOrZip, ACorruptMainManifestInstallsAfresh) {
    LaunchStore();
    fs::resize_file(StorePath("AssetBundle"), 20);
    // No manifest names this file, so it goes only if the store is emptied before the install.
    WriteText(StorePath("stray"), "x");
    ExpectCompleteStore("1.0.0");
}

TEST_F(Preprocessing, DamagedDescriptionsInTheStoreAreRepaired) {
    LaunchStore();
    WriteText(StorePath(kManifest), "not Base64!");
    // The stale bytes must be replaced although the file exists. With an unreadable manifest,
    // presence alone proves nothing about a bundle.
    WriteText(StorePath(BundleOf("B")), "stale");
    ExpectCompleteStore("1.0.0");

    // Read loosely, 2.x would rank above 1.0.0 and the store would be left alone. It has to count
    // as no version at all.
    EditDescription(StorePath(kManifest), "1.0.0", "2.x");
    ExpectCompleteStore("1.0.0");
    // One for each of the two launches that met a damaged manifest.
    EXPECT_EQ(TakeWarnings("counts as empty"), 2);

    WriteText(StorePath("ResourcesPackage.cfg"), "AAAA");
    ExpectCompleteStore("1.0.0");
}

TEST_F(Preprocessing, ABrokenPackageFailsTheRunWhichStillReportsReady) {
    // Launches on a package that the caller has just damaged, checks the failure and that the
    // callback still came, then publishes a whole 1.0.0 again, so that each case starts with a
    // single fault.
    const auto expectFailure = [&](Code code, std::string_view message) {
        bool calledBack = false;
        store_->Launch([&] { calledBack = true; });
        ExpectFailure(code, message);
        EXPECT_TRUE(calledBack);
        // qxpack does not replace a package that holds what it did not write.
        fs::remove_all(TempPath("package"));
        Publish("1.0.0");
    };
    fs::remove(PackagedPath(kManifest));
    expectFailure(Code::WRITE_ERROR,
                  "AssetBundleManager : WRITE_ERROR\nWriteException, ResourcesManifest.cfg, ");
    WriteText(PackagedPath(kManifest), "");
    expectFailure(Code::WRITE_ERROR, "StreamingAssets copy got empty bytes: jar:file://");
    WriteText(PackagedPath(kManifest), "AAAA");
    expectFailure(Code::LOAD_RESOURCE_MAINIFEST_FAILED, "LOAD_RESOURCE_MAINIFEST_FAILED");
    // This manifest can be decoded, unlike the one before, and fails only on its version.
    EditDescription(PackagedPath(kManifest), "1.0.0", "1.beta");
    expectFailure(Code::LOAD_RESOURCE_MAINIFEST_FAILED, "beta");
    fs::remove(PackagedPath(BundleOf("B")));
    expectFailure(Code::WRITE_ERROR, "WriteException!");

    // The manifest now names a path outside the store, and the package does hold a file there. The
    // copy can therefore fail only because the name is refused, and nothing may appear beside the
    // store.
    EditDescription(PackagedPath(kManifest), BundleOf("B"), "../escaped");
    WriteText(PackagedPath("../escaped"), "x");
    expectFailure(Code::WRITE_ERROR, "WriteException!");
    EXPECT_FALSE(fs::exists(StorePath("../escaped")));

    WriteText(PackagedPath("AssetBundle"), "junk");
    expectFailure(Code::LOAD_MAIN_MAINIFEST_FAILED, "Can't load MainManifest file!");

    // The package is usable without this file, so it is taken out of the expectation too.
    fs::remove(PackagedPath("ResourcesPackage.cfg"));
    packaged_.erase("ResourcesPackage.cfg");
    ExpectCompleteStore("1.0.0");

    PublishUpgrade();
    WriteText(PackagedPath("AssetBundle"), "junk");
    // With 1.0.0 installed, the same junk gives another message than on an empty store, and the
    // installed version stays current.
    expectFailure(Code::LOAD_MAIN_MAINIFEST_FAILED, "Can't load MainManifest cache file!");
    EXPECT_EQ(store_->GetCurrentResVersion(), "1.0.0");
}

TEST_F(Preprocessing, AFullDiskFailsTheRunAndTheNextStartRecovers) {
    store_->Launch(nullptr);
    // The link is set after Launch but before any frame is stepped, so the copy of B meets it.
    FillDiskFor(BundleOf("B"));
    ExpectFailure(Code::MEMORY_NOT_ENOUGH, "MEMORY_NOT_ENOUGH\nDisk Full!");
    EXPECT_FALSE(store_->IsExist(BundleOf("B")));
    ExpectCompleteStore("1.0.0");

    PublishUpgrade();
    store_->Launch(nullptr);
    FillDiskFor(BundleOf("D"));
    ExpectFailure(Code::MEMORY_NOT_ENOUGH, "Disk Full!");
    // The bundles come before the manifest, so a failure among them leaves the old version number
    // in place.
    EXPECT_EQ(store_->GetCurrentResVersion(), "1.0.0");

    store_->Launch(nullptr);
    FillDiskFor(kManifest);
    ExpectFailure(Code::MEMORY_NOT_ENOUGH, "Disk Full, ResourcesManifest.cfg");
    // The manifest's own write fails here. By then the old main manifest is already gone, so the
    // store cannot pass for a complete one, and the next start finishes the upgrade.
    EXPECT_FALSE(fs::exists(StorePath("AssetBundle")));
    ExpectCompleteStore("1.1.0");
    EXPECT_EQ(TakeErrors("No space left on device"), 3);
}

TEST_F(Preprocessing, AnUpgradeThatIsCutOffAfterAnyWriteIsCompletedByTheNext) {
    LaunchStore();
    PublishUpgrade();

    std::vector<std::string> snapshots;
    std::map<std::string, std::string> last;
    store_->Launch(nullptr);
    ASSERT_TRUE(StepUntil([&] {
        // The exchange gives back the previous listing, so a snapshot is taken whenever the files
        // changed between two polls. The first poll compares with an empty map and so keeps the
        // state before the upgrade.
        if (const auto now = FilesIn(StorePath()); std::exchange(last, now) != now) {
            snapshots.push_back(TempPath("snapshot" + std::to_string(snapshots.size())));
            fs::copy(StorePath(), snapshots.back(), fs::copy_options::recursive);
        }
        return store_->IsReady();
    }));
    // Guards the loop below, which would prove little if the upgrade passed in one or two polls.
    EXPECT_GE(snapshots.size(), 6);
    for (const std::string& snapshot : snapshots) {
        // Puts the store back as it was at that moment, as though the program had ended there.
        fs::remove_all(StorePath());
        fs::copy(snapshot, StorePath(), fs::copy_options::recursive);
        ExpectCompleteStore("1.1.0");
    }
}

TEST_F(Preprocessing, AnUnfinishedUpgradeLeavesNothingBehindForAnotherVersion) {
    // Both hold the first version's A, so a comparison of the manifests finds nothing to copy.
    for (const std::string next : {"1.0.0", "1.2.0"}) {
        LaunchStore();
        project_.File("Assets/GameRes/A/x.txt", "changed").File("Assets/GameRes/B/x.txt", "changed");
        Publish("1.1.0");
        store_->Launch(nullptr);
        FillDiskFor(BundleOf("B"));
        ExpectFailure(Code::MEMORY_NOT_ENOUGH, "Disk Full!");
        EXPECT_EQ(TakeErrors("No space left on device"), 1);
        // Copies run side by side, so B's failure may stop A's before it is written. The case that matters
        // is the one where A did arrive: make it so, as that copy would have.
        if (FilesIn(StorePath()).at(BundleOf("A")) != packaged_.at(BundleOf("A")))
            fs::copy_file(PackagedPath(BundleOf("A")), StorePath(BundleOf("A")),
                          fs::copy_options::overwrite_existing);
        ASSERT_EQ(FilesIn(StorePath()).at(BundleOf("A")), packaged_.at(BundleOf("A")));

        project_.File("Assets/GameRes/A/x.txt", "A").File("Assets/GameRes/B/x.txt", "B");
        Publish(next);
        // The store must hold the first version's A again, so the file left by the broken upgrade
        // has to be replaced although neither manifest shows a change.
        ExpectCompleteStore(next);
    }
}

TEST_F(Preprocessing, ALaunchEndsTheRunningOneWithItsBatch) {
    const auto batch = [] { return engine::World::FindComponent<AssetBundleBatchCopy>(); };
    store_->Launch([] { ADD_FAILURE() << "the old run called back"; });
    // Waits until the first run is copying, so that the second launch has a batch to end.
    ASSERT_TRUE(StepUntil([&] { return static_cast<bool>(batch()); }));
    const auto oldBatch = batch();

    int relaunches = 0;
    AssetBundleManager::SetRelaunchCallback([&] { ++relaunches; });
    // The new run has ended when its callback comes, so Relaunch is accepted here. It goes to the
    // callback set above, and the function passed to it is not called.
    store_->Launch([&] { EXPECT_TRUE(store_->Relaunch([] { ADD_FAILURE(); })); });
    StepFrames();
    EXPECT_FALSE(oldBatch);
    ASSERT_TRUE(StepUntil([&] { return !store_->preprocessInformation(); }));
    EXPECT_EQ(relaunches, 1);
    EXPECT_EQ(store_->Version, "1.0.0");
    EXPECT_EQ(FilesIn(StorePath()), packaged_);
    EXPECT_FALSE(batch());
}

TEST_F(Preprocessing, LosingTheBatchToASceneChangeFailsTheRun) {
    store_->Launch(nullptr);
    ASSERT_TRUE(StepUntil([] { return static_cast<bool>(engine::World::Find("AssetBundleBatchCopy")); }));
    // Destroys the batch while the run waits for it. The run has to notice this and fail, or it
    // would never become ready.
    engine::World::UnloadScenes();
    ExpectFailure(Code::WRITE_ERROR, "WRITE_ERROR");
}

TEST(AssetBundleBatchCopy, StartsOneCopyPerFrameAndStopsAtTheFirstFailure) {
    std::vector<std::string> names;
    for (int i = 0; i < 40; ++i)
        WriteText(PackagedPath(names.emplace_back(std::to_string(i))), "x");
    // A refused name in the middle. With one name a frame, indexes 0 to 20 take 21 frames, and the
    // file at 21 is never begun.
    names[20] = "Cache";

    const auto batch = AssetBundleBatchCopy::Create();
    int callbacks = 0, frames = 0;
    const auto task = AssetBundleManager::Instance()->StartTask(
        batch->StartBatchCopy(names, [&](const AssetBundleBatchCopy&) { ++callbacks; }));
    for (; task.IsRunning(); ++frames)
        StepFrames();
    EXPECT_EQ(frames, 21);
    EXPECT_EQ(batch->ResultCode, IOCode::FAILED);
    EXPECT_EQ(batch->Total, 40);
    // The callback comes once for each file that is counted, while Total stays at all 40 names.
    EXPECT_EQ(batch->Progress, callbacks);
    EXPECT_FALSE(fs::exists(StorePath("21")));
}

TEST(AssetBundleBatchCopy, StartsNoCopyWhileThirtyAreInFlight) {
    for (const int inFlight : {29, 30}) {
        const auto batch = AssetBundleBatchCopy::Create();
        for (int i = 0; i < inFlight; ++i) {
            WriteText(PackagedPath(std::to_string(i)), "x");
            // Fills the slots by hand, outside the batch's own list.
            batch->StartTask(batch->StartCopyInitialFile(std::to_string(i), nullptr));
        }
        // A refused name fails the moment its copy starts.
        const auto task =
            AssetBundleManager::Instance()->StartTask(batch->StartBatchCopy({"Cache"}, nullptr));
        // No frame has passed yet. With 29 in flight a slot is free, so the refused name is tried
        // and ends the batch at once; with 30 it has to wait for a copy to finish.
        EXPECT_EQ(batch->IsDone, inFlight < 30);
        ASSERT_TRUE(StepUntil([&] { return !task.IsRunning(); }));
        EXPECT_EQ(batch->ResultCode, IOCode::FAILED);
    }
}

}  // namespace
}  // namespace QXGAME::QXBoard
