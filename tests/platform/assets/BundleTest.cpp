/*
 * Packs a small project into bundle files, opens them and checks what loads, which bundle owns an
 * asset and what damaged data gives. The fixture puts a picture and a text into the art bundle and
 * an atlas that uses the picture into the ui bundle. Tests add files if they need more and call
 * Pack before opening a packed bundle. Others build the bytes themselves, to reach states that
 * packing a project would not give.
 */
#include <filesystem>

#include <boost/endian/conversion.hpp>
#include <gmock/gmock.h>
#include <zlib.h>

#include "Probe.h"
#include "platform/assets/AnimatorController.h"
#include "platform/assets/Bundle.h"
#include "platform/assets/BundleRequests.h"
#include "platform/assets/FileAssets.h"
#include "platform/assets/Material.h"
#include "support/Frames.h"
#include "support/Logs.h"
#include "support/content/TestProject.h"

namespace engine {
namespace {

using testing::ElementsAre;

class BundleTest : public testing::Test {
protected:
    BundleTest() {
        // The picture is 8 by 4 and red, and the atlas cuts a 4 by 2 sprite from x = 4. The text
        // starts with a byte order mark, which must not be part of the loaded text.
        project.Picture("Assets/GameRes/Art/Sheet.png", 8, 4, {1, 0, 0, 1})
            .File("Assets/GameRes/Art/Note.txt", "\xEF\xBB\xBFhello")
            .File("Assets/GameRes/Ui/Icons.spriteatlas",
                  R"({"texture": "Assets/GameRes/Art/Sheet.png", "sprites": {"Right": [4, 0, 4, 2]}})");
    }

    // The bundle begins at the first byte of this file, whereas in a packed file it begins at
    // offset 16.
    static std::shared_ptr<Bundle> OpenBytes(std::string_view bytes) {
        return Bundle::Open(test::WriteText(test::TempPath("loose"), bytes));
    }

    // Bundles list paths in lower case, although the project was given mixed case.
    static constexpr char kSheet[] = "assets/gameres/art/sheet.png";
    static constexpr char kNote[] = "assets/gameres/art/note.txt";
    static constexpr char kIcons[] = "assets/gameres/ui/icons.spriteatlas";
    test::TestProject project;
};

TEST_F(BundleTest, OpensOnlyAtItsOffsetAndLoadsByNameAndType) {
    project.Pack();
    EXPECT_FALSE(Bundle::Open(BundlePath("art"), 0));
    // Adding 16 to this offset would wrap round to 12, so a range check on the plain sum would
    // accept it.
    EXPECT_FALSE(Bundle::Open(BundlePath("art"), UINT64_MAX - 3));
    EXPECT_FALSE(OpenBundle("missing"));
    const auto bundle = OpenBundle("art");
    // The open bundle must go on reading from the file it holds, not look it up by path again.
    std::filesystem::remove(BundlePath("art"));

    EXPECT_THAT(bundle->AssetNames(), ElementsAre(kNote, kSheet));
    EXPECT_EQ(bundle->Load<TextAsset>("Assets/GameRes/Art/NOTE.txt")->Text(), "hello");
    const auto texture = bundle->Load<Texture>(kSheet);
    EXPECT_EQ(texture->Name(), "Sheet");
    EXPECT_THAT(texture->Pixels().At(7, 3), ElementsAre(255, 0, 0, 255));
    // One picture provides both a texture and a sprite on it. Without a type the texture is
    // returned, and a type the file does not provide gives null.
    EXPECT_EQ(bundle->Load<Sprite>(kSheet)->GetTexture(), texture);
    EXPECT_EQ(bundle->Load(kSheet), texture);
    EXPECT_FALSE(bundle->Load<TextAsset>(kSheet));
    EXPECT_FALSE(bundle->Load("nothing"));

    // A destroyed asset must not be handed out again, so the next load has to make a live one.
    texture->MarkDestroyed();
    EXPECT_TRUE(IsAlive(bundle->Load<Texture>(kSheet)));
}

TEST_F(BundleTest, LoadsEveryOtherKindOfFile) {
    project.File("Assets/GameRes/All/a.ttf", "font")
        .File("Assets/GameRes/All/a.OGG", "sound")
        .File("Assets/GameRes/All/a.mp4", "video")
        .File("Assets/GameRes/All/a.renderTexture", R"({"width": 6, "height": 2})")
        .File("Assets/GameRes/All/a.controller", R"({"clips": [{"name": "Run", "length": 1.5}]})")
        .File("Assets/GameRes/All/a.shader", "// name: Effects/Hole\r\nvoid main() {}")
        .File("Assets/GameRes/All/a.mat",
              R"({"shader": "Assets/GameRes/All/a.shader", "values": {"_A": 2, "_B": [1, 2, 3]}})")
        .Pack();
    const auto bundle = OpenBundle("all");

    EXPECT_EQ(AsText(bundle->Load<Font>("assets/gameres/all/a.ttf")->Data()), "font");
    EXPECT_TRUE(bundle->Load<AudioClip>("assets/gameres/all/a.ogg"));
    EXPECT_TRUE(bundle->Load<VideoClip>("assets/gameres/all/a.mp4"));
    EXPECT_EQ(bundle->Load<RenderTexture>("assets/gameres/all/a.rendertexture")->Width(), 6);
    EXPECT_EQ(bundle->Load<AnimatorController>("assets/gameres/all/a.controller")->Clips().at(0).length,
              1.5f);
    // The shader is known by the name in its first line, without the carriage return and not by
    // its file name. It can be found although no load has asked for it.
    const auto shader = Shader::Find("Effects/Hole");
    ASSERT_TRUE(shader);
    const auto material = bundle->Load<Material>("assets/gameres/all/a.mat");
    EXPECT_EQ(material->GetShader(), shader);
    EXPECT_EQ(material->GetFloat("_A"), 2);
    // Three values fill a vector of four, with 0 as the last.
    EXPECT_EQ(material->GetVector("_B"), Vec4(1, 2, 3, 0));

    bundle->Unload(false);
    EXPECT_EQ(Shader::Find("Effects/Hole"), shader);
    EXPECT_FALSE(Shader::Find("a"));
}

TEST_F(BundleTest, AnAssetBelongsToTheBundleThatHoldsIt) {
    project.Pack();
    const auto art = OpenBundle("art");
    const auto ui = OpenBundle("ui");
    const auto sprite = ui->Load<SpriteAtlas>(kIcons)->GetSprite("Right");
    // The area [4, 0, 4, 2] on an 8 by 4 texture becomes 4/8, 0, 4/8 and 2/4.
    EXPECT_EQ(sprite->UvArea(), (Rect{0.5f, 0, 0.5f, 0.5f}));
    EXPECT_EQ(sprite->GetTexture(), art->Load(kSheet));

    // Unloading ui destroys its sprite but not the texture, which belongs to art.
    ui->Unload(true);
    EXPECT_TRUE(sprite->IsDestroyed());
    // The first call lets go of the loaded assets, so the second finds none to destroy and the
    // texture stays usable.
    art->Unload(false);
    art->Unload(true);
    EXPECT_EQ(sprite->GetTexture()->Width(), 8);
    EXPECT_FALSE(art->Load(kSheet));
    EXPECT_TRUE(art->AssetNames().empty());
}

TEST_F(BundleTest, RequestsArePolledOrFinishedAtOnce) {
    project.Pack();
    // Asking for the result of an unfinished request completes it on the spot, while the requests
    // below are polled over frames.
    const auto art = Bundle::OpenAsync(BundlePath("art"), 16)->Result();
    ASSERT_TRUE(art);
    const auto opening = Bundle::OpenAsync(BundlePath("ui"), 16);
    const auto failing = Bundle::OpenAsync(BundlePath("ui"), 0);
    EXPECT_FALSE(opening->IsDone());
    ASSERT_TRUE(test::StepUntil([&] { return opening->IsDone() && failing->IsDone(); }));
    EXPECT_FALSE(failing->Result());

    // The atlas and the sheet load at the same time and both need the picture, yet must end up
    // with the same texture object.
    const auto atlas = opening->Result()->LoadAsync(kIcons);
    const auto sheet = art->LoadAsync(kSheet);
    const auto nothing = art->LoadAsync("nothing");
    const auto late = art->LoadAsync(kNote);
    // The request is dropped at once, which must not disturb the others.
    art->LoadAsync(kNote);
    ASSERT_TRUE(test::StepUntil([&] { return atlas->IsDone() && sheet->IsDone() && nothing->IsDone(); }));
    EXPECT_EQ(FirstOf<SpriteAtlas>(atlas->AllAssets())->GetSprite("Right")->GetTexture(), sheet->Result());
    EXPECT_EQ(sheet->AllAssets().size(), 2U);
    EXPECT_FALSE(nothing->Result());

    // A request caught by the unloading still has to become done, but with no result.
    art->Unload(true);
    ASSERT_TRUE(test::StepUntil([&] { return late->IsDone(); }));
    EXPECT_FALSE(late->Result());
}

TEST_F(BundleTest, EveryCutGivesNoBundleAndEveryChangedByteNoBundleOrNoAsset) {
    project.Pack();
    // Skips the 16 bytes in front of the bundle, so that the loop below changes only bytes that
    // belong to it.
    const std::string whole = test::ReadText(BundlePath("art")).substr(16);
    ASSERT_TRUE(OpenBytes(whole));

    int opened = 0;
    for (std::size_t at = 0; at < whole.size(); ++at) {
        EXPECT_FALSE(OpenBytes(whole.substr(0, at))) << at;
        std::string changed = whole;
        // Flips one bit, moving to the next bit with each byte: bit 0 at 0, bit 1 at 9.
        changed[at] ^= static_cast<char>(1 << at % 8);
        if (const auto bundle = OpenBytes(changed)) {
            ++opened;
            // Comparing the negated results checks that exactly one load fails. A changed byte
            // that still lets the bundle open must spoil one asset and leave the other intact.
            EXPECT_NE(!bundle->Load(kNote), !bundle->Load(kSheet)) << at;
        }
    }
    EXPECT_GT(opened, 0);
    EXPECT_EQ(test::TakeErrors("corrupt"), opened);
}

TEST_F(BundleTest, AFileThatShrinksWhileOpenGivesNoAsset) {
    project.Pack();
    const auto bundle = OpenBundle("art");
    // The bundle was opened on the whole file, so the missing data can show only when an asset is
    // read.
    std::filesystem::resize_file(BundlePath("art"), 40);

    EXPECT_FALSE(bundle->LoadAsync(kSheet)->Result());
    EXPECT_EQ(test::TakeErrors(kSheet), 1);
}

TEST_F(BundleTest, TrustsNoSizeInAnIndexWithARightChecksum) {
    const auto withIndex = [](std::string_view index) {
        // The header is an 8-byte mark, then the size and the checksum of the index, both
        // little-endian. The dashes hold the place of these two numbers, and four bytes of data
        // follow the index.
        Bytes file = ToBytes("QXBUNDL1--------" + std::string(index) + "data");
        boost::endian::store_little_u32(&file[8], index.size());
        boost::endian::store_little_u32(&file[12], crc32(0, AsBytes(index).data(), index.size()));
        return OpenBytes(AsText(file));
    };
    EXPECT_TRUE(withIndex(R"([{"size": 4}])"));
    // Size 5 is one more than the data holds. In the third index 2 + 18446744073709551615 wraps
    // round to 1, so the sum alone would look small enough. The last is no list at all.
    for (const char* index :
         {R"([{"size": 5}])", R"([{"size": -1}])", R"([{"size": 2}, {"size": 18446744073709551615}])", "{}"})
        EXPECT_FALSE(withIndex(index)) << index;
}

TEST_F(BundleTest, FindsAPathThatAnEarlierPackerLowerCasedOnlyInAscii) {
    // The stored paths keep their non-ASCII letters as given, one upper and one lower case. Both
    // lookups use the other case, so stored and requested names must be folded alike.
    const auto bundle = OpenBytes(AsText(BundleFile::Write({
        {{"ui/Ärger.txt", "Ärger", AssetKind::Text}, AsBytes("bad")},
        {{"ui/ölig.txt", "ölig", AssetKind::Text}, AsBytes("oily")},
    })));
    EXPECT_EQ(bundle->Load<TextAsset>("Ui/ärger.txt")->Text(), "bad");
    EXPECT_EQ(bundle->Load<TextAsset>("UI/ÖLIG.TXT")->Text(), "oily");
}

TEST_F(BundleTest, SurvivesWhatThePackerWouldHaveRefused) {
    // A material that depends on itself, a kind that does not exist, a picture that cannot be
    // decoded and a template with broken JSON. Each load has to end with no result and one error
    // that names the asset.
    const auto bundle = OpenBytes(AsText(BundleFile::Write({
        {{"circle", "", AssetKind::Material, {"circle"}}, AsBytes(R"({"shader": "circle"})")},
        {{"unknown", "", static_cast<AssetKind>(99)}, AsBytes("?")},
        {{"picture", "", AssetKind::Picture}, AsBytes("?")},
        {{"template", "", AssetKind::Template}, AsBytes("[")},
    })));
    for (const char* name : {"circle", "unknown", "picture", "template"}) {
        EXPECT_FALSE(bundle->LoadAsync(name)->Result()) << name;
        EXPECT_EQ(test::TakeErrors(name), 1);
    }
}

}  // namespace
}  // namespace engine
