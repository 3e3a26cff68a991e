/*
 * Drives the store's loads, the ResourceManager facade and the scene loads against a small packed
 * project, and watches which bundles are open after each step. The fixture packs the project,
 * mounts it as built-in content and launches a store from it. A load passed true, or no flag, lets
 * go of its bundles once done; one passed false holds them and their dependencies until a matching
 * unload. Asynchronous loads advance only while frames are stepped, so a test can act in the
 * middle of one. Several tests damage or remove files in the store to see that a failed load gives
 * back just what it took.
 */
#include <filesystem>
#include <set>

#include <gmock/gmock.h>

#include "platform/assets/BuiltInContent.h"
#include "platform/assets/FileAssets.h"
#include "platform/assets/Package.h"
#include "platform/assets/Sprite.h"
#include "platform/assets/Template.h"
#include "platform/base/Strings.h"
#include "platform/toolkit/graphics/RawImage.h"
#include "resources/loading/ResourceManager.h"
#include "resources/loading/SceneLoadManager.h"
#include "resources/store/ResourceManifest.h"
#include "support/Folders.h"
#include "support/Frames.h"
#include "support/Logs.h"
#include "support/content/TestProject.h"
#include "support/store/Store.h"

namespace QXGAME::QXBoard {
namespace {

namespace fs = std::filesystem;
using namespace engine;
using namespace test;
using testing::ElementsAre;
using testing::Optional;

constexpr char kPanel[] = "Assets/GameRes/Ui/Panel.prefab";
constexpr char kNote[] = "Assets/GameRes/Ui/Note.txt";
constexpr char kRed[] = "Assets/GameRes/Art1/Red.png";

/// The bundle Ui depends on Art1, Art2 and Art3.
class Loading : public testing::Test {
protected:
    Loading() {
        // The panel's JSON names RawImage as a component, so the type has to be registered before
        // a panel is loaded.
        RegisterComponents<RawImage>();
        TestProject project;
        // Kept may stay open after its loads are released, and Remote is described by the store
        // but not placed on the device.
        project.Describe("1.0.0", R"("bundles": {"Kept": {"permanent": true}, "Remote": {"native": false}},
            "packages": {"Skin": ["Assets/GameRes/Ui/Note.txt", "Assets/GameRes/Ui/Panel.prefab",
                                  "Assets/GameRes/Art1/Red.png"]})");
        std::string children;
        for (const std::string folder : {"Art1", "Art2", "Art3"}) {
            const std::string picture = "Assets/GameRes/" + folder + "/Red.png";
            project.Picture(picture, 2, 2);
            // Each child shows the picture of another folder. These references make Ui depend on
            // all three Art bundles, so opening it for any asset opens four.
            children += std::string(children.empty() ? "" : ",") +
                        R"({"name": "Art", "components": [{"type": "RawImage", "texture": ")" + picture +
                        "\"}]}";
        }
        project.File(kPanel, R"({"name": "Panel", "children": [)" + children + "]}");
        project.File(kNote, "packaged").File("Resources/Ui/Note.txt", "built in");
        project.File("Resources/Only.txt", "only built in").File("Assets/GameRes/Kept/K.txt", "kept");
        project.File("Assets/GameRes/Levels/Forest.scene", R"({"objects": [{"name": "Trees"}]})");
        // One entry can be placed, one names a prefab that does not exist, and one names a parent
        // that does not exist.
        project.File("Assets/GameRes/Levels/Forest.sceneConfig.txt", R"({"SceneObjects": [
            {"AssetName": "Assets/GameRes/Ui/Panel.prefab", "ParentName": "Trees",
             "Position": {"x": 1, "y": 2, "z": 3}, "Scale": {"x": 2, "y": 2, "z": 1},
             "Rotation": {"x": 0, "y": 0, "z": 1, "w": 0}},
            {"AssetName": "Assets/GameRes/Ui/Gone.prefab"},
            {"AssetName": "Assets/GameRes/Ui/Panel.prefab", "ParentName": "Nobody"}]})");
        project.File("Assets/GameRes/Remote/Desert.scene", R"({"objects": [{"name": "Dunes"}]})");
        // Menu exists twice with different objects, so the object found after a load tells which
        // of the two was used.
        project.File("Assets/GameRes/Remote/Menu.scene", R"({"objects": [{"name": "Downloaded"}]})");
        project.File("Scenes/Menu.scene", R"({"objects": [{"name": "Buttons"}]})");
        MountBuiltInContent(Package(project.Pack()));
        store_ = LaunchStore();
    }

    // Gives the folders in the fixed order of the list, not in the order of opening, so that
    // results compare as plain text: "Art1 Ui" for those two, and "" when none of the listed ones
    // is open.
    std::string OpenBundles() const {
        std::string open;
        for (const std::string folder : {"Art1", "Art2", "Art3", "Kept", "Levels", "Ui"}) {
            if (store_->FindLoadedAssetBundle(BundleOf(folder)))
                open += (open.empty() ? "" : " ") + folder;
        }
        return open;
    }

    // The && keeps a null request from being dereferenced in the wait; it is reported as a failed
    // expectation and returned as it came.
    template <class Request>
    static Request Await(Request request) {
        EXPECT_TRUE(request && StepUntil([&] { return request->IsDone(); }));
        return request;
    }

    // Turns false once the manager is destroyed, which the last test relies on.
    Ref<AssetBundleManager> store_;
};

TEST_F(Loading, AReleasedLoadClosesItsBundlesAndItsAssetSurvives) {
    const auto panel = store_->LoadAsset<Template>("assets/GAMERES/ui/panel.prefab", true);
    EXPECT_EQ(OpenBundles(), "");
    ASSERT_TRUE(IsAlive(panel));
    // The texture comes from a dependency, so it has to survive the closing of a bundle other than
    // the panel's own.
    EXPECT_TRUE(IsAlive(panel->Root()->GetComponentInChildren<RawImage>(true)->GetTexture()));

    EXPECT_TRUE(store_->LoadAsset<Sprite>(kRed));
    // The asset exists but is no text, so this gives null without the warning that an unknown name
    // causes.
    EXPECT_FALSE(store_->LoadAsset<TextAsset>(kRed));
    EXPECT_FALSE(store_->LoadAsset("Assets/GameRes/Ui/Gone.txt"));
    EXPECT_EQ(TakeWarnings("AssetBundle can't find. Asset name is (assets/gameres/ui/gone.txt)!"), 1);
}

TEST_F(Loading, KeptLoadsHoldTheirBundlesUntilEachIsGivenBack) {
    // The note uses no picture itself, but dependencies belong to the bundle, so keeping it holds
    // Art1, Art2 and Art3 along with Ui.
    const auto note = store_->LoadAsset(kNote, false);
    EXPECT_EQ(store_->LoadAsset(kNote, false), note);
    const auto red = store_->LoadAsset(kRed, false);
    store_->UnloadAsset(kNote);
    EXPECT_EQ(OpenBundles(), "Art1 Art2 Art3 Ui");
    // Two kept loads need two unloads: the first leaves one, the second closes Ui, Art2 and Art3.
    // The third is surplus and must not take the hold that red has on Art1.
    store_->UnloadAsset(kNote);
    store_->UnloadAsset(kNote);
    EXPECT_EQ(OpenBundles(), "Art1");
    EXPECT_FALSE(IsAlive(note));
    EXPECT_TRUE(IsAlive(red));

    store_->LoadAsset("Assets/GameRes/Kept/K.txt", true);
    // Clearing the cache closes Art1 although red was never given back, but passes over the
    // permanent bundle. That one closes when it is named with the last argument true.
    store_->UnloadAssetBundleCache(false);
    EXPECT_EQ(OpenBundles(), "Kept");
    store_->UnloadAssetBundle(BundleOf("Kept"), false, true);
    EXPECT_EQ(OpenBundles(), "");
}

TEST_F(Loading, ALoadGivesBackOnlyWhatItTook) {
    // With Art2 unreadable, the load never gets to Art3, which belongs to another.
    WriteText(StorePath(BundleOf("Art2")), "junk");
    store_->LoadAsset("Assets/GameRes/Art3/Red.png", false);
    // The note lies in Ui itself, so it loads without the unreadable dependency. Each of the two
    // loads tries Art2 again, hence two warnings.
    EXPECT_TRUE(store_->LoadAsset(kNote, true));
    EXPECT_TRUE(store_->LoadAsset(kNote, false));
    store_->UnloadAsset(kNote);
    EXPECT_EQ(OpenBundles(), "Art3");
    EXPECT_EQ(TakeWarnings("ui_ab's Dependencie AssetBundle can't find. Name is (assets/gameres/art2_ab)!"),
              2);
    // Puts the readable bundle back from the package, so that the next part starts with all
    // dependencies whole.
    fs::copy_file(PackagedPath(BundleOf("Art2")), StorePath(BundleOf("Art2")),
                  fs::copy_options::overwrite_existing);

    // A reference to a bundle that was closed outright is not charged to its next user.
    store_->LoadAsset(kNote, false);
    store_->UnloadAssetBundle(BundleOf("Ui"), true, false);
    const auto red = store_->LoadAsset(kRed, false);
    // The note's old hold on Art1 ended when Ui was closed. If this unload still counted it, it
    // would take red's hold and red would die.
    store_->UnloadAsset(kNote);
    EXPECT_TRUE(IsAlive(red));

    WriteText(StorePath(BundleOf("Ui")), "junk");
    EXPECT_FALSE(store_->LoadAsset(kNote, false));
    EXPECT_EQ(TakeErrors("AssetBundleManager.LoadAsset is falid!\n"), 1);
    // A failed request still becomes done, with no asset and a progress short of 1, so being done
    // does not mean success.
    const auto request = Await(store_->LoadAssetAsync(kNote, false));
    EXPECT_FALSE(request->Asset());
    EXPECT_LT(request->Progress(), 1);
    // Red's own bundle is all that is left: both failed loads gave back the dependencies that they
    // had opened.
    EXPECT_EQ(OpenBundles(), "Art1");
}

TEST_F(Loading, ChoosesTheFirstBundleThatIsWhollyOnTheDevice) {
    ResourceManifest& manifest = *store_->ResManifest();
    const std::string red = ToLower(kRed);
    auto& bundles = manifest.Data.AssetBundles;
    // Claims that Ui holds the red picture as well, and puts that claim first so that it would win
    // by order alone. Build has to follow, since look-ups use the index that it makes.
    bundles.insert_at_position(bundles.begin(),
                               {"twin", {.AssetBundleName = BundleOf("Ui"), .Assets = {red}}});
    manifest.Build();
    // Ui's own file is still there, but without Art3 it is not whole. The red picture therefore
    // comes from Art1, and the note, which only Ui holds, gets no request. Existence is a matter
    // of the manifest and stays true.
    fs::remove(StorePath(BundleOf("Art3")));
    EXPECT_EQ(store_->LoadAssetAsync(kRed)->AssetBundleName(), BundleOf("Art1"));
    EXPECT_FALSE(store_->LoadAssetAsync(kNote));
    EXPECT_TRUE(store_->IsAssetExist(ToLower(kNote)));
}

TEST_F(Loading, AsynchronousLoadsShareOneOpeningAndReportProgress) {
    const auto first = store_->LoadAssetAsync(kPanel, false);
    const auto second = store_->LoadAssetAsync(kNote, false);
    std::set<float> progress;
    ASSERT_TRUE(StepUntil([&] {
        // Progress is sampled on every check and the set drops repeats. Ui, its three dependencies
        // and the asset make five steps of 0.2, and no step may be skipped between two samples.
        progress.insert(first->Progress());
        return first->IsDone() && second->IsDone();
    }));
    EXPECT_THAT(progress, ElementsAre(0, 0.2f, 0.4f, 0.6f, 0.8f, 1));
    // A load at once gives the object that the request gave. It is not kept, so one unload for
    // each request is still enough.
    EXPECT_EQ(first->Asset(), store_->LoadAsset(kPanel));
    EXPECT_EQ(second->Asset(), store_->LoadAsset(kNote));
    store_->UnloadAsset(kPanel);
    EXPECT_EQ(OpenBundles(), "Art1 Art2 Art3 Ui");
    store_->UnloadAsset(kNote);
    EXPECT_EQ(OpenBundles(), "");
}

TEST_F(Loading, ASynchronousLoadFinishesAnOpeningThatIsInFlight) {
    // Without its prefix, so that the opening needs its second attempt.
    const std::string file = StorePath(BundleOf("Art1"));
    WriteText(file, ReadText(file).substr(16));
    EXPECT_TRUE(Await(store_->LoadAssetAsync(kRed))->Asset());

    const auto request = store_->LoadAssetAsync(kRed, true);
    // No frame is stepped since the request began, so this load meets it unfinished. It has to
    // complete that opening: a second one would give another object, and the request must end with
    // the same asset.
    const auto red = store_->LoadAsset(kRed, true);
    ASSERT_TRUE(red);
    EXPECT_EQ(Await(request)->Asset(), red);
    EXPECT_EQ(OpenBundles(), "");
}

TEST_F(Loading, ALaunchOrRelaunchLeavesNothingOfTheLoadsInFlight) {
    const auto stopped = store_->LoadAssetAsync(kPanel, false);
    // Waits until part of the work is done, so that the launch has opened bundles to clean up.
    ASSERT_TRUE(StepUntil([&] { return stopped->Progress() > 0; }));
    LaunchStore();
    EXPECT_EQ(OpenBundles(), "");

    const auto red = store_->LoadAsset(kRed, false);
    store_->LoadAssetAsync(kPanel, false);
    ASSERT_TRUE(store_->Relaunch());
    // A relaunch ends kept loads as well, and until the store is ready again an asynchronous load
    // gives no request.
    EXPECT_FALSE(IsAlive(red));
    EXPECT_FALSE(store_->LoadAssetAsync(kPanel));
    ASSERT_TRUE(StepUntil([&] { return store_->IsReady(); }));
    EXPECT_TRUE(Await(store_->LoadAssetAsync(kPanel, false))->Asset());
    // This load ended with the relaunch, so giving it back now must not close Art1 under the new
    // panel.
    store_->UnloadAsset(kRed);
    EXPECT_EQ(OpenBundles(), "Art1 Art2 Art3 Ui");
    // Many frames have passed by now, and a request cut off by the launch must not finish late.
    EXPECT_FALSE(stopped->IsDone());
}

TEST_F(Loading, AnswersLookUpsAndOpensNothingOutsideTheStore) {
    // The package lists two assets of Ui and one of Art1. Each bundle appears once, in the order
    // of first mention, and Art2 and Art3 are left out although Ui depends on them.
    EXPECT_THAT(store_->FindAllAssetBundleFilesNameByPackage("Skin"),
                Optional(ElementsAre(BundleOf("Ui"), BundleOf("Art1"))));
    EXPECT_FALSE(store_->FindAllAssetBundleFilesNameByPackage("None"));
    EXPECT_THAT(store_->FindAllAssetNames(BundleOf("Art1")), Optional(ElementsAre(ToLower(kRed))));
    EXPECT_TRUE(store_->IsAssetExist(kRed)) << "a look-up finds what a load finds";

    // Puts a real bundle outside the store, so that the refusal comes from the name and not from a
    // missing file.
    fs::copy_file(StorePath(BundleOf("Art1")), StorePath("../outside"));
    for (const char* name : {"../outside", "AssetBundle"}) {
        EXPECT_FALSE(store_->IsExist(name));
        EXPECT_FALSE(store_->FindAllAssetNames(name));
    }
}

TEST_F(Loading, TheFacadeLooksWhereItsPatternSays) {
    const auto textOf = [](const std::shared_ptr<TextAsset>& asset) {
        return std::string(asset ? asset->Text() : "null");
    };
    const auto load = [&](const std::string& path) { return textOf(ResourceManager::Load<TextAsset>(path)); };
    // The number of callbacks is part of what is tested: by default the built-in answer comes
    // first and the store's second, while a name unknown to the store gets one answer. Waiting for
    // the exact count catches a missing one.
    const auto loadAsync = [&](const std::string& path, std::size_t callbacks) {
        std::vector<std::string> texts;
        ResourceManager::LoadAsync<TextAsset>(path, [&](auto asset) { texts.push_back(textOf(asset)); });
        EXPECT_TRUE(StepUntil([&] { return texts.size() == callbacks; }));
        return texts;
    };
    EXPECT_EQ(load(kNote), "packaged");
    // The path is cut after Assets/GameRes whatever precedes it, and backslashes count as slashes,
    // so this reaches Resources/Only.txt.
    EXPECT_EQ(load("x\\Assets\\GameRes\\Only.txt"), "only built in");
    EXPECT_THAT(loadAsync(kNote, 2), ElementsAre("built in", "packaged"));
    EXPECT_THAT(loadAsync(kRed, 2), ElementsAre("null", "null"));
    EXPECT_THAT(loadAsync("Gone.txt", 1), ElementsAre("null"));

    ResourceManager::CurLoadPattern = std::make_shared<AssetBundleLoadPattern>();
    EXPECT_EQ(load("Only.txt"), "null");
    EXPECT_THAT(loadAsync(kNote, 1), ElementsAre("packaged"));
    ResourceManager::CurLoadPattern = std::make_shared<OriginalResourceLoadPattern>();
    EXPECT_EQ(load(kNote), "built in");
    // Both come from loads at once of Only.txt, one before the built-in content was tried and one
    // under the pattern that asks the store alone. The asynchronous loads add none.
    EXPECT_EQ(TakeWarnings("AssetBundle can't find"), 2);
}

TEST_F(Loading, APackagedSceneGetsTheObjectsOfItsSettings) {
    std::string loaded;
    ASSERT_TRUE(SceneLoadManager::LoadSceneAsync(
        "Forest", [&](auto& name) { loaded = name; }, LoadSceneMode::Single));
    ASSERT_TRUE(StepUntil([&] { return loaded == "Forest"; }));
    const RectTransform& placed = World::Find("Trees")->Transform().GetChild(0);
    EXPECT_EQ(placed.Position(), Vec3(1, 2, 3));
    EXPECT_EQ(placed.LocalScale(), Vec3(2, 2, 1));
    // The settings give x 0, y 0, z 1, w 0, a half turn about z; w comes first here.
    EXPECT_EQ(placed.Rotation(), Quat(0, 0, 0, 1));
    // The leading slash asks for an object at the top level, where the entry with the unknown
    // parent ends up.
    EXPECT_TRUE(World::Find("/" + placed.Name()));
    EXPECT_EQ(TakeErrors("Gone.prefab"), 1);
    EXPECT_EQ(TakeWarnings("gone.prefab"), 1);
    EXPECT_EQ(OpenBundles(), "");

    // Asked of the store directly and kept, the scene holds its own bundle and no other.
    Await(store_->LoadSceneAsync("Forest", LoadSceneMode::Additive, false));
    EXPECT_EQ(OpenBundles(), "Levels");
    store_->UnloadScene("Forest");
    EXPECT_EQ(OpenBundles(), "");
}

TEST_F(Loading, AnUnloadGivesBackOnlyWhatItsOwnSortKeeps) {
    const auto note = store_->LoadAsset(kNote, false);
    Await(store_->LoadSceneAsync("Forest", LoadSceneMode::Additive, false));
    // A scene's name given to an asset unload, or an asset's name given to a scene unload, finds
    // no record. Case is not the reason, since UnloadScene accepts FOREST below.
    store_->UnloadAsset("Forest");
    ResourceManager::Unload("FOREST");
    store_->UnloadScene(kNote);
    EXPECT_EQ(OpenBundles(), "Art1 Art2 Art3 Levels Ui");
    store_->UnloadScene("FOREST");
    EXPECT_EQ(OpenBundles(), "Art1 Art2 Art3 Ui");
    store_->UnloadAsset(kNote);
    EXPECT_EQ(OpenBundles(), "");
    EXPECT_FALSE(IsAlive(note));
}

TEST_F(Loading, OnlyASceneThatIsThereIsReportedAsLoaded) {
    std::vector<std::string> loaded;
    SceneLoadManager::Request request;
    const auto load = [&](const std::string& scene) {
        return SceneLoadManager::LoadSceneAsync(
            request, scene, [&](auto& name) { loaded.push_back(name); }, LoadSceneMode::Additive);
    };
    EXPECT_TRUE(store_->IsSceneExist("Desert"));
    // Desert is known to the store, but its bundle is not on the device and no built-in scene has
    // that name, so the load does not even start.
    EXPECT_FALSE(load("Desert"));
    EXPECT_FALSE(load("Unknown"));

    WriteText(StorePath(BundleOf("Levels")), "junk");
    ASSERT_TRUE(load("Forest"));
    // Here the load starts, because the file is there, and fails on reading it. The callback must
    // stay silent, which the list holding only Menu confirms at the end.
    EXPECT_FALSE(Await(request)->IsLoaded());
    EXPECT_EQ(TakeErrors("Forest"), 1);

    // The store knows a Menu too, but its bundle is not on the device: the built-in one stands in.
    EXPECT_TRUE(store_->IsSceneExist("Menu"));
    ASSERT_TRUE(load("Menu"));
    ASSERT_TRUE(StepUntil([&] { return !loaded.empty(); }));
    EXPECT_THAT(loaded, ElementsAre("Menu"));
    EXPECT_TRUE(World::Find("Buttons"));
    EXPECT_FALSE(World::Find("Downloaded"));
}

TEST_F(Loading, ASceneMayReplaceTheManagerThatLoadsIt) {
    World::DestroyImmediate(store_->Owner());
    // Puts the manager on an ordinary object of the current scene, so that the Single load
    // destroys it while its own request is still running.
    World::Create("Main")->AddComponent<AssetBundleManager>();
    store_ = LaunchStore();
    ASSERT_TRUE(SceneLoadManager::LoadSceneAsync("Forest", LoadSceneMode::Single));
    ASSERT_TRUE(StepUntil([] { return static_cast<bool>(World::Find("Trees")); }));
    // Gives whatever is left of the load a few frames to run after its manager has gone.
    StepFrames(3);
    EXPECT_FALSE(store_);
    EXPECT_FALSE(AssetBundleManager::Instance()->IsReady());
}

}  // namespace
}  // namespace QXGAME::QXBoard
