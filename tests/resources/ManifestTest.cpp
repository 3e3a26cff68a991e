/*
 * Covers the store's bookkeeping without loading any asset: reading and indexing its manifest,
 * ordering versions, refusing bundle names, and working out which files an update copies or
 * deletes. The manifests are written to the store's folder or built in memory, and the comparison
 * also looks at which files are on the device.
 */
#include <gmock/gmock.h>

#include "platform/assets/MainManifest.h"
#include "platform/base/Errors.h"
#include "resources/store/AssetBundleCommon.h"
#include "resources/store/ResourceManifest.h"
#include "support/Folders.h"
#include "support/Logs.h"
#include "support/store/Store.h"

namespace QXGAME::QXBoard {
namespace {

using testing::ElementsAre;
using testing::Optional;

// Bundle z stands before a in the file, so an index sorted by name would give the wrong order, and
// the wrong bundle for Level. The size of 5,000,000,000 does not fit in 32 bits. Lost points to a
// path that no bundle lists, so it has no bundle.
TEST(ResourceManifest, IndexesAssetsAndScenesInTheOrderOfTheFile) {
    test::WriteDescription(test::StorePath("ResourcesManifest.cfg"), R"({"Version": "2.1", "Unknown": 1,
        "Scenes": {"Level": {"ScenePath": "l.scene"}, "Lost": {"ScenePath": "nowhere"}},
        "AssetBundles": {
            "z": {"AssetBundleName": "z", "Assets": ["shared", "ui/Ärger.txt"], "Scenes": ["l.scene"], "IsStartupLoad": true},
            "a": {"AssetBundleName": "a", "Assets": ["shared"], "Scenes": ["l.scene"], "Size": 5000000000}}})");
    const auto manifest = AssetBundleCommon::LoadResourcesManifest();
    EXPECT_EQ(manifest->Data.Version, "2.1");
    EXPECT_THAT(manifest->GetAllAssetBundleName("shared"), Optional(ElementsAre("z", "a")));
    EXPECT_THAT(manifest->GetAllAssetBundleName("Shared"), Optional(ElementsAre("z", "a")));
    EXPECT_FALSE(manifest->GetAllAssetBundleName("shared/"));
    // Earlier packers lower-cased only ASCII letters.
    EXPECT_THAT(manifest->GetAllAssetBundleName("ui/ärger.txt"), Optional(ElementsAre("z")));
    EXPECT_EQ(manifest->GetABNameByLevelName("Level"), "z");
    EXPECT_FALSE(manifest->GetABNameByLevelName("Lost"));
    EXPECT_TRUE(manifest->IsPermanent("z"));
    EXPECT_FALSE(manifest->IsPermanent("a"));
    EXPECT_EQ(manifest->GetAssetBundleSize("a"), 5'000'000'000);
}

TEST(ResourceManifest, AFileThatIsNoManifestLoadsAsEmpty) {
    const std::string path = test::StorePath("ResourcesManifest.cfg");
    // A missing version stands for an empty manifest here. The last case has a valid Version
    // beside the bad AssetBundles, so one bad member must discard the whole file.
    const auto isEmpty = [] { return !AssetBundleCommon::LoadResourcesManifest()->Data.Version; };
    EXPECT_TRUE(isEmpty());
    test::WriteText(path, " \n");
    EXPECT_TRUE(isEmpty());
    test::WriteDescription(path, "null");
    EXPECT_TRUE(isEmpty());
    test::WriteDescription(path, R"({"Version": "1", "AssetBundles": 7})");
    EXPECT_TRUE(isEmpty());
    EXPECT_EQ(test::TakeErrors("AssetBundles"), 1);
}

TEST(ContentVersion, ComparesPartByPart) {
    // Parts compare as numbers, so 1.2 is older than 1.10, and when all shared parts tie the
    // shorter version is older. A missing or empty left side is older even than an empty right
    // one. The first difference decides, so 2.x against 1.y never reads the letters.
    const struct {
        std::optional<std::string> left, right;
        int order;
    } cases[] = {{"1.2", "1.10", -1},
                 {"1.0", "1.0.0", -1},
                 {"1.0.0", "1.0", 1},
                 {"3.0.1", "3.0.1", 0},
                 {"", "", -1},
                 {{}, "1", -1},
                 {"2", "", 1},
                 {" +1 .02", "1.2", 0},
                 {"-1", "0", -1},
                 {"2.x", "1.y", 1},
                 {"2147483647", "-2147483648", 1}};
    for (const auto& [left, right, order] : cases)
        EXPECT_EQ(AssetBundleManager::CompareVersion(left, right), order) << left.value_or("nil");
    // The first part ties with that of 1.0.0, which forces the bad second part to be read.
    // 2147483648 is one more than a 32-bit int can hold.
    for (const char* bad : {"1..2", "1.x", "1.2147483648", "1.+-2", "1.2 3"})
        EXPECT_THROW(AssetBundleManager::CompareVersion(bad, "1.0.0"), engine::FormatError) << bad;
}

TEST(AssetBundleCommon, RefusesNamesThatLeaveTheStoreOrHitItsOwnFiles) {
    // A name is judged by where it leads, so ./AssetBundle is refused like AssetBundle. The
    // accepted names below show the limits: x/AssetBundle is not at the top of the store, and the
    // dots in a..b are no path part of their own.
    for (const char* name : {"", "/etc/x", "..", "a/../../b", "a/", "./AssetBundle", "AssetBundle", "cache/x",
                             "ResourcesManifest.cfg", "resourcespackage.cfg", "UpdaterCache", "a_ab.qxtmp"})
        EXPECT_FALSE(AssetBundleCommon::IsValidBundleName(name)) << name;
    // The length is given because a plain C string would end at the zero and pass as the valid
    // name a.
    EXPECT_FALSE(AssetBundleCommon::IsValidBundleName(std::string_view("a\0b", 3)));
    for (const char* name : {"a", "assets/gameres/ui_ab", "a..b", "x/AssetBundle", "cache_ab"})
        EXPECT_TRUE(AssetBundleCommon::IsValidBundleName(name)) << name;
}

TEST(AssetBundleCommon, FindsTheFilesThatDiffer) {
    using Mode = AssetBundleCommon::CompareMode;
    const struct {
        const char* name;
        // Null means that the bundle is absent from that main manifest. Both resource manifests
        // list every bundle, so the hashes alone tell what is new or dropped.
        const char *oldHash, *newHash;
        bool wasNative, isNative, onDevice;
    } bundles[] = {
        {"changed", "1", "2", true, true, true},
        {"changed-missing", "1", "2", true, true, false},
        {"changed-remote", "1", "2", false, false, true},
        {"dropped", "1", nullptr, true, false, true},
        {"dropped-missing", "1", nullptr, true, false, false},
        {"new", nullptr, "1", false, true, false},
        {"now-native", "1", "1", false, true, true},
        {"same", "1", "1", true, true, true},
        {"../outside", "1", nullptr, true, false, true},
    };
    engine::MainManifest::Entries oldEntries, newEntries;
    ResourceManifest before, after;
    for (const auto& bundle : bundles) {
        if (bundle.oldHash)
            oldEntries[bundle.name].hash = bundle.oldHash;
        if (bundle.newHash)
            newEntries[bundle.name].hash = bundle.newHash;
        before.Data.AssetBundles[bundle.name] = {.AssetBundleName = bundle.name,
                                                 .IsNative = bundle.wasNative};
        after.Data.AssetBundles[bundle.name] = {.AssetBundleName = bundle.name, .IsNative = bundle.isNative};
        if (bundle.onDevice)
            test::WriteText(test::StorePath(bundle.name), "x");
    }
    const engine::MainManifest oldMain(oldEntries), newMain(newEntries);
    std::vector<std::string> copies, deletions;
    const auto compare = [&](Mode mode) {
        AssetBundleCommon::CompareAndCalcDifferenceFiles(copies, deletions, &oldMain, &newMain, before,
                                                         &after, mode);
    };

    compare(Mode::OnlyInitial);
    // Without a ResourcesManifest.cfg in the store nothing counts as installed, so every native
    // bundle is copied, even the unchanged one.
    EXPECT_THAT(copies, ElementsAre("changed", "changed-missing", "now-native", "same", "new"));
    test::WriteText(test::StorePath("ResourcesManifest.cfg"), "");
    compare(Mode::OnlyInitial);
    // Now same is skipped, and so is changed-missing, whose old file is not on the device.
    // now-native is copied despite equal hashes, because it was not native before.
    EXPECT_THAT(copies, ElementsAre("now-native", "new", "changed"));
    // dropped-missing has no file to delete, and ../outside has one but its name leaves the store,
    // so it is not listed.
    EXPECT_THAT(deletions, ElementsAre("dropped"));
    compare(Mode::All);
    // This mode adds the changed bundle that is on the device without being native. The lists are
    // reused between calls, so each call has to replace what the last one left.
    EXPECT_THAT(copies, ElementsAre("now-native", "new", "changed", "changed-remote"));
}

}  // namespace
}  // namespace QXGAME::QXBoard
