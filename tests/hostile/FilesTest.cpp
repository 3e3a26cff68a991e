// Cuts and single changed bytes under a checksum are tried beside each format, and so is protobuf data. Here
// files are damaged at random, past every checksum, and whatever still loads is put to use.

#include <fmt/core.h>

#include "core/QXGameConst.h"
#include "core/crypto/AESEncryptTool.h"
#include "core/files/CompressTools.h"
#include "hostile/HostileTest.h"
#include "platform/assets/Bundle.h"
#include "platform/assets/BundleFile.h"
#include "platform/base/Files.h"
#include "resources/store/AssetBundleCommon.h"
#include "resources/store/AssetBundleManager.h"
#include "support/Folders.h"
#include "support/Frames.h"
#include "support/pixels/Stage.h"
#include "support/sound/Tones.h"

using namespace engine;
using namespace test;
using namespace QXGAME::QXBoard;

// libsndfile loses this block when it refuses an Ogg file.
extern "C" const char* __lsan_default_suppressions() {
    // LeakSanitizer looks this hook up by its exact name, so it needs C linkage and must stay
    // outside the namespaces. The line hides every leak whose call stack has a function matching
    // vorbis_info_init, and no others.
    return "leak:vorbis_info_init";
}

namespace {

// Damage makes a changed copy, Try loads it, and Use puts whatever loaded to work. All draws come
// from the one dice member, so adding or moving a draw changes every later copy in the same test.
class DamagedFiles : public HostileTest {
protected:
    // Takes the file by value, so the caller's original stays intact for the next copy. The file
    // must not be empty, because Dice::Below divides by the size it is given.
    std::string Damage(std::string file) {
        // The first patch needs its length spelled out: made from the bare literal, a string_view
        // would end at the first zero byte and be empty.
        constexpr std::string_view kPatches[] = {
            {"\0\0\0\0", 4}, "\xff\xff\xff\x7f", "\x7f\xff\xff\xff", "\x80"};
        constexpr std::string_view kNumbers[] = {"-", "99999", "e38", "0", "2147483647"};
        // One copy in six is only cut short. The length kept runs from 0 to size - 1, so the
        // result can be empty but is never whole.
        if (dice.OneIn(6))
            return file.substr(0, dice.Below(file.size()));
        const bool isJson = file.starts_with('{');
        // Makes one to three changes. In JSON the place is anywhere in the file; in other data
        // half of the draws are held to the first 300 bytes. No change empties the file, so Below
        // has a size to divide by on the next pass.
        for (std::size_t left = 1 + dice.Below(3); left > 0; --left) {
            // Headers decide the most.
            const std::size_t at =
                dice.Below(isJson || dice.OneIn(2) ? file.size() : std::min<std::size_t>(file.size(), 300));
            // Looks forward from the drawn place, so a place behind the last digit finds none and
            // one of the byte changes below is made instead.
            const std::size_t digit = file.find_first_of("0123456789", at);
            // The number goes directly before or after the digit: 99999 put at the 8 of "width": 8
            // gives 999998 or 899999. A third of the JSON changes skip this and touch plain bytes,
            // which mostly harms the syntax rather than a value.
            if (isJson && digit != std::string::npos && !dice.OneIn(3))
                file.insert(digit + dice.Below(2), dice.Pick(kNumbers));
            else if (dice.OneIn(2))
                file[at] ^= static_cast<char>(1 << dice.Below(8));
            else
                file.replace(at, 4, dice.Pick(kPatches));
        }
        return file;
    }

    /// Loads damaged copies of the file from a bundle, and shows or plays those that load.
    void Try(AssetKind kind, const std::string& file, int copies) {
        // Copy 0 is the undamaged file, so copies = 100 means 101 passes in a single round.
        for (int copy = 0; copy <= copies * Rounds(); ++copy) {
            Trace(fmt::format("copy {} of {} bytes of kind {}", copy, file.size(), static_cast<int>(kind)));
            // The damage is done before BundleFile::Write wraps the data, so the bundle is well
            // formed and only the asset inside it is broken.
            const std::string data = copy == 0 ? file : Damage(file);
            const auto bundle =
                Bundle::Open(BundleFile::Open(BundleFile::Write({{{"a", "a", kind}, AsBytes(data)}})),
                             Bundle::Role::Content);
            const AssetList assets = bundle->LoadAll("a");
            // Only the undamaged copy has to load, which proves that the file and its kind fit
            // together. A damaged copy may give an empty list.
            ASSERT_TRUE(copy > 0 || !assets.empty());
            if (!assets.empty())
                Use(assets);
            bundle->Unload(true);
        }
    }

    // Hands the last asset of the list to Lua, so the list must not be empty. Each attempt has a
    // pcall of its own, because a refusal would otherwise end the script before the later
    // components had their turn.
    void Use(const AssetList& assets) {
        Canvas& canvas = MakeCanvas(96, 96);
        const Ref<SceneObject> root = canvas.Owner();
        SetGlobal("root", root);
        SetGlobal("asset", assets.back());
        // Each of these takes one class of asset and refuses the others.
        Run(R"lua(
            local function add(type) return Engine.SceneObject(type, root.transform):AddComponent(type) end
            pcall(function() add("Image").sprite = asset end)
            pcall(function() add("Image").sprite = asset:GetSprite("a") end)
            pcall(function() add("RawImage").texture = asset end)
            pcall(function() add("RawImage").material = asset end)
            pcall(function() local text = add("Text") text.font = asset text.text = "Ag<b>é</b>%字" end)
            pcall(function()
                local source = add("AudioSource")
                source.clip, source.loop = asset, true
                source:Play()
            end)
            pcall(Engine.Instantiate, asset, root))lua");
        Play(dice);
        Show();
        // Everything the script added hangs below root, so this one call removes it before the
        // next copy is tried.
        World::DestroyImmediate(root);
    }

    std::string Source(const std::string& name) {
        return ReadText(project.Folder() + "/Assets/GameRes/Ui/" + name);
    }

    Dice dice;
};

}  // namespace

TEST_F(DamagedFiles, PicturesSoundsAndFonts) {
    RunConfined([&] {
        Start();
        Try(AssetKind::Picture, Source("Red.png"), 100);
        Try(AssetKind::Picture, ReadText(SourcePath("tests/resources/red.jpg")), 60);
        for (const SoundFormat format : {SoundFormat::Wav, SoundFormat::Ogg, SoundFormat::Mp3})
            Try(AssetKind::AudioClip, ToneFile(440, 0.05f, format), 30);
        const std::string font = "/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf";
        // The font belongs to the system and not to the tests, so a machine without it skips this
        // part.
        if (FileExists(font))
            Try(AssetKind::Font, ReadText(font), 40);
    });
}

TEST_F(DamagedFiles, TemplatesAndOtherDescriptions) {
    RunConfined([&] {
        Start();
        // Nothing reads this variable; it keeps the bundle open while the copies are tried.
        // Descriptions name other assets by path, as Mask.mat names Mask.shader.
        const auto referredTo =
            AssetBundleCommon::OpenBundleFile(AssetBundleCommon::GetFileFullName("assets/gameres/ui_ab"));
        Try(AssetKind::Template, Source("Stage.prefab"), 80);
        Try(AssetKind::SpriteAtlas, Source("Icons.spriteatlas"), 30);
        Try(AssetKind::Material, Source("Mask.mat"), 20);
        Try(AssetKind::RenderTexture, Source("Screen.renderTexture"), 20);
        Try(AssetKind::AnimatorController, Source("Door.controller"), 10);
    });
}

TEST_F(DamagedFiles, CompressedFiles) {
    RunConfined([&] {
        ASSERT_TRUE(CompressTools::CompressFile(WriteText(TempPath("plain"), Source("Stage.prefab"))));
        const std::string packed = ReadText(TempPath("plain.7z"));
        for (int copy = 0; copy < 200 * Rounds(); ++copy) {
            // The output file exists beforehand with known text, so that the check below can tell
            // whether a refused archive touched it.
            const std::string out = WriteText(TempPath("out"), "earlier");
            if (!CompressTools::DecompressFile(WriteText(TempPath("damaged.7z"), Damage(packed)), out)) {
                // A refusal must leave the old output as it was. When unpacking succeeds nothing
                // is compared, since a changed archive may rightly give other bytes.
                EXPECT_EQ(ReadText(out), "earlier");
            }
        }
    });
}

TEST_F(DamagedFiles, TheInstalledStore) {
    // Declares the package "a" that the last call of the script below asks for.
    project.Describe("1.0.0", R"("packages": {"a": ["Assets/GameRes/Ui/Stage.prefab"]})");
    RunConfined([&] {
        Start();
        for (const std::string name : {"ResourcesManifest.cfg", "ResourcesPackage.cfg", "AssetBundle",
                                       "assets/gameres/ui_ab", "assets/gameres/luaproj_ab"}) {
            const std::string path = AssetBundleCommon::GetFileFullName(name);
            // Each copy is damaged afresh from this text, and the file is put back after the loop,
            // so damage never adds up and only one file of the store is damaged at a time.
            const std::string file = ReadText(path);
            for (int copy = 0; copy < 12 * Rounds(); ++copy) {
                Trace(fmt::format("copy {} of {}", copy, name));
                const auto key = QXGameConst::AESSECRET;
                // Three times in four a .cfg file is damaged beneath its encryption, so that the
                // damage reaches the parser as changed text. The space added after it keeps the
                // text from being empty when Damage cuts it to nothing.
                const bool inside = name.ends_with(".cfg") && !dice.OneIn(4);
                WriteText(path, inside ? AESEncryptTool::Encrypt(
                                             Damage(AESEncryptTool::Decrypt(file, key)) + " ", key)
                                       : Damage(file));
                Run("QXAssetBundleManager.Instance:Relaunch()");
                const auto store = AssetBundleManager::Instance();
                // Either end is accepted, but the store must reach one of them: a damaged file may
                // not leave it waiting for ever.
                ASSERT_TRUE(StepUntil([&] { return store->IsReady() || store->IsFailed(); }));
                Run(R"(
                    local store = QXAssetBundleManager.Instance
                    pcall(QXGameCall.LoadPrefab, "Assets/GameRes/Ui/Stage.prefab")
                    pcall(QXGameCall.LoadSceneAsync, "Cave", Engine.LoadSceneMode.Additive)
                    pcall(store.FindAllAssetBundleFilesNameByPackage, store, "a"))");
                Play(dice);
            }
            WriteText(path, file);
        }
    });
}
