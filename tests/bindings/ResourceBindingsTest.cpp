/*
 * Loads assets, scenes and remote images from Lua through the resource managers, using a small
 * package that the fixture builds. The fixture mounts the package, registers the components,
 * launches the bundle store and waits until it is ready, so tests begin with store, ui and bundle
 * set as script globals. Asynchronous calls report through callbacks or request objects, and Await
 * steps frames until a Lua condition on them holds. Later chunks reuse globals left by earlier
 * ones.
 */
#include "app/AllComponents.h"
#include "core/CoroutineMaker.h"
#include "platform/assets/BuiltInContent.h"
#include "platform/assets/Package.h"
#include "platform/scene/World.h"
#include "support/Folders.h"
#include "support/Frames.h"
#include "support/Logs.h"
#include "support/content/TestProject.h"
#include "support/lua/LuaTest.h"

namespace {

class ResourceBindings : public test::LuaTest {
protected:
    ResourceBindings() {
        test::TestProject project;
        // Note.txt exists twice, as "packaged" in a bundle and as "built in" under Resources, so
        // its text tells where a load found it. The five files of the Ui folder form one bundle,
        // the Levels folder another.
        project.Describe("1.2.3", R"("packages": {"Skin": ["Assets/GameRes/Ui/Red.png"]})")
            .Picture("Assets/GameRes/Ui/Red.png", 4, 2)
            .File("Assets/GameRes/Ui/Icons.spriteatlas",
                  R"({"texture": "Assets/GameRes/Ui/Red.png", "sprites": {"Half": [2, 0, 2, 2]}})")
            .File("Assets/GameRes/Ui/Note.txt", "packaged")
            .File("Assets/GameRes/Ui/Intro.mp4", "video")
            .File("Assets/GameRes/Ui/Panel.prefab", R"({"name": "Panel"})")
            .File("Assets/GameRes/Levels/Forest.scene", R"({"objects": [{"name": "Trees"}]})")
            .File("Resources/Ui/Note.txt", "built in");
        // The content has to be mounted and the component types known before the script launches
        // the store.
        engine::MountBuiltInContent(engine::Package(project.Pack()));
        QXGAME::QXBoard::RegisterAllComponents();
        Run(R"(store = QXAssetBundleManager.Instance
               ui, bundle = "Assets/GameRes/Ui/", "assets/gameres/ui_ab"
               store:Launch(function() ready = true end))");
        Await("ready");
    }

    void Await(const std::string& condition) {
        // The double not turns whatever the condition yields, such as an object or nil, into the
        // boolean that Eval reads.
        EXPECT_TRUE(test::StepUntil([&] { return Eval<bool>("not not (" + condition + ")"); })) << condition;
    }
};

TEST_F(ResourceBindings, TheManagerShowsItsStateAndAnswersLookUps) {
    // Version parts compare as numbers, so 1.2 is below 1.10. Looking up nil yields nil or false
    // instead of an error. A failed store gives nil for the note, and a second Relaunch is refused
    // while the first is under way.
    Run(R"(
        local class = QXGAME.QXBoard.AssetBundleManager
        assert(class.IsSupport and class.CompareVersion("1.2", "1.10") == -1 and class.CompareVersion("1", nil) == 1)
        assert(store.IsReady and store.CurErrorCode == 1000 and store.ResManifest and store.ResPackages)
        assert(store.Version == "1.2.3" and store:GetCurrentResVersion() == "1.2.3")
        assert(#store.MainManifest:AllBundles() == 2 and #store:GetAllDependencies(bundle) == 0)
        assert(store:FindAllAssetBundleFilesNameByPackage("Skin")[1] == bundle)
        assert(store:FindAllAssetBundleNameByAsset("assets/gameres/ui/red.png")[1] == bundle)
        assert(#store:FindAllAssetNames(bundle) == 5 and store:IsExist(bundle))

        local none = store:FindAssetBundleNameByScene("Nowhere")
        assert(none == nil and store:GetAllDependencies(none) == nil and store:FindAllAssetNames(none) == nil)
        assert(not store:IsExist(none) and not store:HasDependencies(none))

        store:Error(1004)
        store:Error(7, "why")
        assert(store.IsFailed and store.CurErrorCode == 7 and store:LoadAsset(ui .. "Note.txt", true) == nil)
        assert(store:Relaunch(nil) and not store:Relaunch(nil)))");
    EXPECT_EQ(test::TakeErrors("AssetBundleManager : 7\nwhy"), 1);
    EXPECT_EQ(test::TakeErrors("AssetBundleManager : WRITE_ERROR"), 1);
    Await("store.IsReady and not store.IsFailed");
}

TEST_F(ResourceBindings, BundlesAreHeldAndLetGoAsTheFlagsSay) {
    // The note is loaded again before each unloading. It outlives its bundle with the flags (true,
    // false) and is destroyed with (false, true). In the two calls with a single flag, false keeps
    // it and true destroys it.
    Run(R"(
        local path = ui .. "Note.txt"
        assert(store:IsAssetExist("assets/gameres/ui/note.txt") and store:IsAssetExist(path))
        assert(not store:IsAssetExist(path .. "/"))
        assert(store:IsSceneExist("Forest") and not store:IsSceneExist("Nowhere"))
        local function kept() return store:LoadAsset(path, false) end
        local note = kept()
        store:UnloadAsset(path)
        assert(Engine.IsNull(note))
        note = kept()
        store:UnloadAssetBundle(bundle, true, false)
        assert(not Engine.IsNull(note))
        note = kept()
        store:UnloadAssetBundle(bundle, false, true)
        assert(Engine.IsNull(note))
        note = kept()
        store:UnloadAssetBundleCache(false)
        assert(not Engine.IsNull(note))
        note = kept()
        store:UnloadAllAssetBundle(true)
        assert(Engine.IsNull(note))
        store.Version = "9"
        assert(store.Version == "9")
        scene = store:LoadSceneAsync("Forest", 1, false))");
    Await("scene.IsDone and scene.Progress == 1");
    Run(R"(assert(Engine.Find("Trees")) store:UnloadScene("FOREST"))");
}

TEST_F(ResourceBindings, AssetsLoadByTypeAndThroughRequests) {
    // These are 3 bytes of byte order mark and 4 letters: reading as text drops the mark, reading
    // as bytes gives all 7.
    SetGlobal("file", test::WriteText(test::TempPath("file"), "\xEF\xBB\xBFtext"));
    // Sprite names in an atlas are case-sensitive, so "half" finds nothing, and an image asked for
    // as a font gives nil. The one LoadAsync call reports twice, since both sources hold the note.
    Run(R"(
        assert(QXGameCall.LoadTextAsset(ui .. "Note.txt").text == "packaged")
        assert(QXGameCall.LoadTexture2D(ui .. "Red.png").width == 4)
        assert(QXGameCall.LoadSprite(ui .. "Red.png").texture.height == 2)
        assert(QXGameCall.LoadSprite(ui .. "Red.png", "NoAtlas") == nil and QXGameCall.LoadFont(ui .. "Red.png") == nil)
        local half = QXGameCall.LoadSprite(ui .. "Icons.spriteatlas", "Half")
        assert(half.texture.width == 4 and half.rect.width == 2 and QXGameCall.LoadSprite(ui .. "Icons.spriteatlas", "half") == nil)
        assert(#QXGameCall.LoadSpriteAtlas(ui .. "Icons.spriteatlas").sprites == 1)
        assert(Engine.Instantiate(QXGameCall.LoadPrefab(ui .. "Panel.prefab")).active)
        assert(QXGameCall.GetFaceManager() and QXGameCall.GetSMManager())
        assert(QXResourceManager.LoadFromResources(ui .. "Note.txt").text == "built in")
        assert(QXResourceManager.LoadTextFile(file) == "text" and #QXResourceManager.LoadByteFile(file) == 7)
        assert(QXResourceManager.LoadTextFile(nil) == nil and QXResourceManager.LoadByteFile(file .. "x") == nil)

        local kept = QXResourceManager.Load(ui .. "Note.txt", false)
        QXResourceManager.Unload(ui .. "Note.txt")
        assert(Engine.IsNull(kept))

        texts = {}
        QXResourceManager.LoadAsync(ui .. "Note.txt", function(asset) table.insert(texts, asset.text) end, true)
        QXGameCall.LoadVideoClipAsync(ui .. "Intro.mp4", function(clip) video = clip end)
        request = store:LoadAssetAsync(ui .. "Red.png", true)
        assert(not request.IsDone and request.Asset == nil and request.AllAssets == nil))");
    Await("request.IsDone and video and #texts == 2");
    Run(R"(
        assert(table.concat(texts, ",") == "built in,packaged")
        assert(request.Progress == 1 and request.Asset.width == 4 and #request.AllAssets == 2)
        assert(request.AssetName == request.OrignalAssetName:lower() and request.AssetBundleName == bundle))");
}

TEST_F(ResourceBindings, LoadPatternsCanBeReadAndReplaced) {
    // Loading goes through the current pattern, so without one it must fail with a message. The
    // scene manager's pattern then serves the resource manager as well.
    Run(R"(assert(QXResourceManager.CurLoadPattern.ResourceLoadPattern == 2)
           QXResourceManager.CurLoadPattern = nil)");
    EXPECT_THAT(ErrorOf("QXResourceManager.Load('x', true)"), testing::HasSubstr("ILoadPattern"));
    Run(R"(QXResourceManager.CurLoadPattern = QXSceneLoadManager.CurLoadPattern
           assert(QXResourceManager.Load(ui .. "Note.txt", true)))");
}

TEST_F(ResourceBindings, ScenesLoadThroughEveryForm) {
    // With a number as second argument the result is the request itself, or nil. The form with a
    // callback returns a success flag first and then the request.
    Run(R"(
        assert(QXSceneLoadManager.LoadSceneAsync("Nowhere", 1) == nil)
        assert(QXSceneLoadManager.LoadSceneAsync("Nowhere", nil, 1) == false)
        started, request = QXSceneLoadManager.LoadSceneAsync("Forest", function(name) first = name end, 1)
        assert(started and not request.IsDone))");
    Await("first == 'Forest' and request.Progress == 1");
    Run(R"(oldTrees = Engine.Find("Trees")
           QXGameCall.LoadSceneAsync("Forest", function(name) second = name end))");
    Await("second == 'Forest'");
    // The second load replaces the first Forest, so the old object is gone and Find returns a new
    // one.
    Run(R"(assert(Engine.IsNull(oldTrees) and Engine.Find("Trees")))");
}

TEST_F(ResourceBindings, RemoteImagesReachCallbacksAndRawImages) {
    SetGlobal("url", "file://" + test::SourcePath("tests/resources/red.jpg"));
    // nil and an empty address call back at once without a texture, so nulls is 2 before a frame
    // is stepped.
    Run(R"(
        local nulls = 0
        LoadImageHelper.LoadImage(nil, function(texture) nulls = nulls + (texture and 0 or 1) end)
        LoadImageHelper.LoadImage("", function(texture) nulls = nulls + (texture and 0 or 1) end)
        assert(nulls == 2)
        image = Engine.Instantiate(QXGameCall.LoadPrefab(ui .. "Panel.prefab")):AddComponent("RawImage")
        LoadImageHelper.LoadImage(image, nil)
        LoadImageHelper.LoadImage(image, url)
        LoadImageHelper.LoadImage(url, function(texture) width = texture.width end))");
    Await("width == 8 and image.texture");

    // A callback of a state that has been closed in the meantime does nothing.
    Run("LoadImageHelper.LoadImage(url:sub(8), function() error('too late') end)");
    Relaunch();
    // Waiting until no CoroutineMaker is left gives the overtaken load time to end, and with it
    // the late callback its chance to show.
    EXPECT_TRUE(
        test::StepUntil([] { return !engine::World::FindComponent<QXGAME::QXBoard::CoroutineMaker>(); }));
}

}  // namespace
