/*
 * Loads scenes from a packed project, both built in and from bundles, and watches which root
 * objects the world holds before and after. The fixture mounts the package and loads the first
 * scene, so each test starts with the roots A and B. Asynchronous loads take effect as frames are
 * stepped, which is why the tests compare RootNames around StepUntil.
 */
#include <gmock/gmock.h>

#include "Probe.h"
#include "platform/assets/BuiltInContent.h"
#include "platform/assets/FileAssets.h"
#include "platform/assets/Package.h"
#include "platform/assets/SceneLoading.h"
#include "platform/scene/World.h"
#include "support/Frames.h"
#include "support/Logs.h"
#include "support/content/TestProject.h"

namespace engine {
namespace {

using testing::ElementsAre;

class SceneLoadingTest : public testing::Test {
protected:
    SceneLoadingTest() {
        // The scenes name the component by its type, so it must be registered before
        // LoadFirstScene builds them.
        RegisterComponents<Probe>();
        test::TestProject project;
        project.Picture("Assets/GameRes/Art/Logo.png", 5, 5)
            .Picture("Resources/Ui/Dot.png", 2, 2)
            .File("Resources/Ui/Dot.txt", "about the dot")
            .File("Scenes/Menu.scene", R"({"objects": [{"name": "Menu"}]})")
            .File("Scenes/Start.scene", R"({"objects": [
                {"name": "A", "components": [{"type": "Probe", "other": "/B/C", "sprite": "Assets/GameRes/Art/Logo.png"}]},
                {"name": "B", "children": [{"name": "C", "components": [{"type": "Probe"}]}]}]})")
            .File("Assets/GameRes/Levels/Cave.scene", R"({"objects": [
                {"name": "Cave", "components": [{"type": "Probe", "sprite": "Resources/Ui/Dot.png"}]}]})");
        MountBuiltInContent(Package(project.Pack()));
        LoadFirstScene();
    }

    static std::vector<std::string> RootNames() {
        std::vector<std::string> names;
        for (const RectTransform* root : World::Roots())
            names.push_back(root->Name());
        return names;
    }
};

TEST_F(SceneLoadingTest, TheFirstSceneNeedsNoOpenBundle) {
    // The bundle with the logo is not opened here, yet the sprite is set. "/B/C" names an object
    // that comes later in the scene, so references cannot be resolved while A is being read.
    const Ref<Probe> probe = World::Find("A")->GetComponent<Probe>();
    EXPECT_EQ(probe->sprite->Area().width, 5);
    EXPECT_EQ(probe->other->Name(), "C");
    EXPECT_TRUE(probe->other->awake);
}

TEST_F(SceneLoadingTest, ResourcesGoByPathWithoutExtensionAndByType) {
    // Letter case does not matter, and the type chooses between Dot.png and Dot.txt.
    EXPECT_EQ(LoadResource<Sprite>("ui/DOT")->Area().width, 2);
    EXPECT_EQ(LoadResource<TextAsset>("Ui/Dot")->Text(), "about the dot");
    // In turn: with extension, without its folder, not a resource, climbing out of the folder, and
    // empty.
    for (const char* path : {"Ui/Dot.png", "Dot", "Art/Logo", "../Scenes/Menu", ""})
        EXPECT_FALSE(LoadResource(path)) << path;
}

TEST_F(SceneLoadingTest, ScenesArriveInOrderAndSingleModeSparesWhatIsKept) {
    EXPECT_TRUE(IsBuiltInScene("menu"));
    // Without its bundle the scene is unknown: the result is null and one error is logged.
    EXPECT_FALSE(LoadSceneAsync("Cave", LoadSceneMode::Single));
    EXPECT_EQ(test::TakeErrors("\"Cave\""), 1);
    const auto levels = OpenBundle("levels");
    EXPECT_FALSE(IsBuiltInScene("Cave"));
    World::KeepAcrossScenes(*World::Find("B"));

    LoadSceneAsync("Cave", LoadSceneMode::Single);
    const auto menu = LoadSceneAsync("Menu", LoadSceneMode::Additive);
    // Both loads are requested, but nothing changes before a frame is stepped.
    EXPECT_THAT(RootNames(), ElementsAre("A", "B"));
    ASSERT_TRUE(test::StepUntil([&] { return menu->IsDone(); }));

    // Single mode removed A and spared B, which was marked as kept; Cave and Menu follow in the
    // order of the requests.
    EXPECT_THAT(RootNames(), ElementsAre("B", "Cave", "Menu"));
    EXPECT_EQ(World::Find("Cave")->GetComponent<Probe>()->sprite, LoadResource<Sprite>("Ui/Dot"));
}

TEST_F(SceneLoadingTest, ASceneThatFailsLeavesTheOldOne) {
    const Bytes file = BundleFile::Write(
        {{{"bad.scene", "Bad", AssetKind::Scene},
          AsBytes(R"({"objects": [{"name": "Half"}, {"components": [{"type": "Nope"}]}]})")}});
    const auto bad = Bundle::Open(BundleFile::Open(file), Bundle::Role::Content);
    const auto levels = OpenBundle("levels");
    LoadSceneAsync("Bad", LoadSceneMode::Single);
    const auto withdrawn = LoadSceneAsync("Cave", LoadSceneMode::Single);
    // Takes the scene away while its load is waiting. The operation must still become done, or
    // code waiting for it would wait forever.
    levels->Unload(true);

    ASSERT_TRUE(test::StepUntil([&] { return withdrawn->IsDone(); }));

    EXPECT_EQ(test::TakeErrors("bad.scene: object"), 1);
    EXPECT_THAT(RootNames(), ElementsAre("A", "B"));
}

}  // namespace
}  // namespace engine
