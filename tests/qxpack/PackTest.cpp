/*
 * Packs small projects with TestProject::Pack and reads the result back: bundles, enciphered
 * manifests, compressed files and whole folders. The fixture starts each test with one script and
 * one picture, which make the LuaProj and Art bundles, and the tests add files or settings before
 * they pack. Some look inside a single pack, while others pack again after a change and compare
 * snapshots or hashes.
 */
#include <filesystem>
#include <map>

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <sys/stat.h>

#include "core/QXGameConst.h"
#include "core/crypto/AESEncryptTool.h"
#include "core/files/CompressTools.h"
#include "platform/assets/Bundle.h"
#include "platform/assets/FileAssets.h"
#include "platform/assets/MainManifest.h"
#include "platform/base/JsonRecords.h"
#include "platform/scene/Fields.h"
#include "resources/store/ResourceManifestData.h"
#include "resources/store/ResourcePackagesData.h"
#include "support/Folders.h"
#include "support/content/TestProject.h"

namespace {

namespace fs = std::filesystem;
using namespace QXGAME::QXBoard;
using test::TempPath;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

// Its one field refers to an asset, which makes a prefab that carries it depend on another file.
// The fixture registers the type before anything is packed, since an unknown component type is
// refused.
class Link final : public engine::Component {
public:
    void DeclareFields(engine::Fields& fields) override { fields("to", to_); }

private:
    std::shared_ptr<engine::Asset> to_;
};

class PackTest : public testing::Test {
protected:
    PackTest() {
        engine::RegisterComponents<Link>();
        project.Script("main", "print('secret')").Picture("Assets/GameRes/Art/Dot.png", 2, 2);
    }

    // Doubled braces are fmt's way to write single ones, so "X" gives {"components": [{"type":
    // "Link", "to": "X"}]}. The path is inserted without any JSON escaping.
    static std::string LinkTo(std::string_view path) {
        return fmt::format(R"({{"components": [{{"type": "Link", "to": "{}"}}]}})", path);
    }

    // Looks below "package", where Pack() without arguments writes. Tests that pack elsewhere name
    // their paths themselves.
    static std::string Stored(const std::string& name) {
        return TempPath("package/assets/AssetBundle/" + name);
    }

    // The .cfg files are enciphered as a whole, so the text has to be decrypted before it can be
    // parsed into a record.
    template <class Record>
    static Record Decipher(const std::string& name) {
        return engine::ParseRecord<Record>(
            AESEncryptTool::Decrypt(test::ReadText(Stored(name)), QXGameConst::AESSECRET));
    }

    // The manifest is an asset inside a bundle that is itself named AssetBundle. The result stays
    // usable after the next Pack replaces that bundle, which the comparison of hashes relies on.
    static std::shared_ptr<engine::MainManifest> ReadMainManifest() {
        return engine::Bundle::Open(Stored("AssetBundle"), 16)
            ->Load<engine::MainManifest>("AssetBundleManifest");
    }

    // Keys are relative to `folder`, so the contents of two different folders can be compared. A
    // subfolder appears with an empty text, which lets an added or lost folder show up too.
    static std::map<std::string, std::string> FilesIn(std::string_view folder) {
        std::map<std::string, std::string> files;
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(TempPath(folder)))
            files[entry.path().lexically_relative(TempPath(folder))] =
                entry.is_directory() ? "" : test::ReadText(entry.path());
        return files;
    }

    test::TestProject project;
};

TEST_F(PackTest, ScriptsAreEnciphered) {
    // The three bytes in front of "return 1" are a UTF-8 byte order mark, which the pack drops. An
    // empty script is packed as a single line break, and the hidden file is left out.
    project.Script("Ui.Panel", "\xEF\xBB\xBFreturn 1")
        .Script("empty", "")
        .File("Assets/GameRes/LuaProj/.hidden", "")
        .Pack();

    const auto bundle = engine::Bundle::Open(Stored("assets/gameres/luaproj_ab"), 16);
    std::vector<std::string> scripts;
    for (const std::string& name : bundle->AssetNames()) {
        // Loading gives the script's bytes still enciphered, so the test decrypts them itself.
        const auto source =
            AESEncryptTool::Decrypt(bundle->Load<engine::TextAsset>(name)->Data(), QXGameConst::AESSECRET);
        scripts.push_back(fmt::format("{}={}", name, engine::AsText(source)));
    }
    // ElementsAre fixes order and number as well, so .hidden would be noticed here. The dot in the
    // script name "Ui.Panel" has become a folder, and the letters are lower case.
    EXPECT_THAT(scripts, ElementsAre("assets/gameres/luaproj/src/empty.lua.txt=\n",
                                     "assets/gameres/luaproj/src/main.lua.txt=print('secret')",
                                     "assets/gameres/luaproj/src/ui/panel.lua.txt=return 1"));
}

TEST_F(PackTest, DescribesBundlesScenesAndPackages) {
    // Far is to be downloaded and compressed, so it is expected only on the server. Art sets
    // nothing but "startup", which leaves its other flags at their defaults: native, neither
    // permanent nor compressed.
    project.File("Assets/GameRes/Far/Cave.scene", R"({"objects": []})")
        .File("Assets/GameRes/Far/Cave.sceneConfig.txt", std::string(5000, ' '))
        .Describe("2.10",
                  R"("bundles": {"Far": {"native": false, "compress": true}, "Art": {"startup": true}},
                             "packages": {"Extra": ["Assets/GameRes/Art/Dot.png"]})")
        .Pack("package", "server");

    const auto manifest = Decipher<ResourceManifestData>("ResourcesManifest.cfg");
    EXPECT_EQ(manifest.Version, "2.10");
    const auto& art = manifest.AssetBundles.at("assets/gameres/art_ab");
    EXPECT_TRUE(art.IsNative && art.IsStartupLoad && !art.IsPermanent && !art.IsCompress);
    EXPECT_EQ(art.Size, fs::file_size(Stored(art.AssetBundleName)));
    // Dot.png is the only asset in Art, so a package that lists just this file has the same assets
    // as the bundle.
    EXPECT_EQ(Decipher<ResourcePackagesData>("ResourcesPackage.cfg").Packages.at("Extra").Assets, art.Assets);

    const auto& far = manifest.AssetBundles.at("assets/gameres/far_ab");
    // A scene is listed under Scenes and not under Assets. Its configuration text counts as an
    // ordinary asset, and the scene's record leads to it.
    EXPECT_THAT(far.Scenes, ElementsAre(manifest.Scenes.at("Cave").ScenePath));
    EXPECT_THAT(far.Assets, ElementsAre(manifest.Scenes.at("Cave").SceneConfigPath));
    EXPECT_FALSE(fs::exists(Stored(far.AssetBundleName)));
    // The server holds the bundle twice, plain and as .7z, and the compressed one must unpack to
    // the bytes of the plain one.
    const std::string served = TempPath("server/AssetBundle/" + far.AssetBundleName);
    EXPECT_EQ(far.CompressSize, fs::file_size(served + ".7z"));
    ASSERT_TRUE(CompressTools::DecompressFile(served + ".7z", TempPath("unpacked")));
    EXPECT_EQ(test::ReadText(TempPath("unpacked")), test::ReadText(served));
    // The server's folder repeats all that the package holds, byte for byte, and has the
    // downloaded bundles besides.
    EXPECT_THAT(FilesIn("server/AssetBundle"), testing::IsSupersetOf(FilesIn("package/assets/AssetBundle")));
}

TEST_F(PackTest, DependenciesAreWholeAndHashesFollowTheContent) {
    // A/One leads to B/One, which leads back to A/Two, so the bundles A and B need each other
    // although no asset refers to itself. B/Two adds Art, which A needs only by way of B.
    project.File("Assets/GameRes/A/One.prefab", LinkTo("Assets/GameRes/B/One.prefab"))
        .File("Assets/GameRes/A/Two.prefab", LinkTo("Resources/Note.txt"))
        .File("Assets/GameRes/B/One.prefab", LinkTo("Assets/GameRes/A/Two.prefab"))
        .File("Assets/GameRes/B/Two.prefab", LinkTo("Assets/GameRes/Art/Dot.png"))
        .File("Resources/Note.txt", "note")
        .Pack();
    const auto before = ReadMainManifest();
    // A, B, Art and LuaProj. Resources/Note.txt is referred to as well but adds no bundle.
    EXPECT_EQ(before->AllBundles().size(), 4U);
    // The list reaches through B to Art, and leaves out A itself although B leads back to it.
    EXPECT_THAT(before->AllDependencies("assets/gameres/a_ab"),
                ElementsAre("assets/gameres/art_ab", "assets/gameres/b_ab"));
    EXPECT_THAT(before->AllDependencies("assets/gameres/art_ab"), IsEmpty());

    project.Picture("Assets/GameRes/Art/Dot.png", 2, 2, {0, 1, 0, 1}).Remove("Assets/GameRes/LuaProj").Pack();

    const auto after = ReadMainManifest();
    EXPECT_NE(after->Hash("assets/gameres/art_ab"), before->Hash("assets/gameres/art_ab"));
    // B refers to the changed picture, yet its hash stays: a hash covers a bundle's own content
    // and not that of its dependencies.
    EXPECT_EQ(after->Hash("assets/gameres/b_ab"), before->Hash("assets/gameres/b_ab"));
    // A bundle whose folder is gone from the project also disappears from the output when it is
    // packed again.
    EXPECT_FALSE(fs::exists(Stored("assets/gameres/luaproj_ab")));
}

// Between the two packs the project's folder, the time zone and the umask change, and the copied
// files get new times. None of this may reach the zip. With umask 077, for example, a file created
// with mode 0666 ends up as 0600.
TEST_F(PackTest, TheSameInputGivesTheSameBytes) {
    project.Describe("1", R"("bundles": {"Art": {"compress": true}})").Pack("first.zip", "server");
    fs::copy(project.Folder(), TempPath("moved"), fs::copy_options::recursive);
    setenv("TZ", "XXX-9", 1);
    // Makes the C library take up the new TZ value.
    tzset();
    umask(077);

    test::TestProject("moved").Describe("1", R"("bundles": {"Art": {"compress": true}})").Pack("second.zip");

    EXPECT_EQ(test::ReadText(TempPath("first.zip")), test::ReadText(TempPath("second.zip")));
}

TEST_F(PackTest, ABadProjectIsNamedAndLeavesEarlierOutputAsItWas) {
    project.Pack("out/package", "out/server");
    project.Pack("out/package.zip");
    const auto before = FilesIn("out");

    // Each row puts one bad file into a sound project, and the error must name both the file and
    // the cause. The number 99999999999 is beyond 32 bits, "dot.PNG" differs from Dot.png only in
    // case, sprite S reaches 1 + 2 = 3 in a picture 2 wide, and the second A.prefab refers to
    // itself.
    const struct {
        std::string file, content, cause;
    } cases[] = {
        {"project.json", "{", "line 1"},
        {"project.json", "{}", "version: "},
        {"project.json", R"({"version": "1.x"})", "version: "},
        {"project.json", R"({"version": "1.99999999999"})", "version: "},
        {"project.json", R"({"version": "1", "bundles": {"Nope": {}}})",
         "bundles: Nope: there is no such folder"},
        {"project.json", R"({"version": "1", "bundles": {"Art": {"nativ": true}}})",
         "unknown field \"nativ\""},
        {"project.json", R"({"version": "1", "packages": {"P": ["Nope"]}})",
         "packages: P: \"Nope\" is no asset"},
        {"settings.json", R"({"gameId": "one"})", "gameId"},
        {"Assets/GameRes/loose.txt", "", "no bundle"},
        {"Assets/GameRes/Art/dot.PNG", "", "same name as Assets/GameRes/Art/Dot.png"},
        {"Assets/GameRes/Art/a\\b.txt", "", "backslash"},
        {"Assets/GameRes/Art/Bad.png", "text", "neither a PNG nor a JPEG"},
        {"Assets/GameRes/Art/A.spriteatlas",
         R"({"texture": "Assets/GameRes/Art/Dot.png", "sprites": {"S": [1, 1, 2, 2]}})", "\"S\""},
        {"Assets/GameRes/Art/A.prefab", LinkTo("Nope.png"),
         "object \"A\": Link: to: there is no asset \"Nope.png\""},
        {"Assets/GameRes/Art/A.prefab", LinkTo("Assets/GameRes/Art/A.prefab"), "circle"},
        {"Scenes/Other.scene", R"({"objects": [{"components": [{"type": "Nope"}]}]})", "unknown component"},
        {"Resources/Start.scene", "{}", "same level name"},
    };
    for (const auto& bad : cases) {
        project.File(bad.file, bad.content);
        const auto refused = ThrowsMessage<engine::Error>(AllOf(HasSubstr(bad.file), HasSubstr(bad.cause)));
        EXPECT_THAT([&] { project.Pack("out/package", "out/server"); }, refused);
        EXPECT_THAT([&] { project.Pack("out/package.zip"); }, refused);
        // Describe comes after Remove because the bad file is often project.json itself, which the
        // next row needs back in good order.
        project.Remove(bad.file).Describe("2");
    }
    EXPECT_TRUE(FilesIn("out") == before);
}

TEST_F(PackTest, TheLongestChainOfReferencesThatPacksAlsoLoads) {
    // Two digits at least, so number 3 gives "03.prefab".
    const auto name = [](int number) { return fmt::format("Assets/GameRes/Art/{:02}.prefab", number); };
    project.File(name(0), "{}");
    // Each prefab refers to the one before, so the last heads a chain of exactly
    // kMaxReferenceDepth references.
    for (int i = 1; i <= engine::kMaxReferenceDepth; ++i)
        project.File(name(i), LinkTo(name(i - 1)));
    project.Pack();
    EXPECT_TRUE(
        engine::Bundle::Open(Stored("assets/gameres/art_ab"), 16)->Load(name(engine::kMaxReferenceDepth)));

    // One reference more than the limit. Packing has to refuse it, so that no pack holds a chain
    // too long to load.
    project.File(name(99), LinkTo(name(engine::kMaxReferenceDepth)));
    EXPECT_THAT([&] { project.Pack(); }, ThrowsMessage<engine::Error>(HasSubstr("chain")));
}

// Package and server may share a folder, because one takes site/assets and the other
// site/AssetBundle, and files beside these are kept. A foreign file inside out/assets stops the
// run, and so does a plain file where a folder has to go.
TEST_F(PackTest, ReplacesNothingThatItDidNotWrite) {
    test::WriteText(TempPath("site/index.html"), "kept");
    project.Pack("site", "site");
    EXPECT_EQ(test::ReadText(TempPath("site/index.html")), "kept");

    test::WriteText(TempPath("other/assets/mine.txt"), "kept");
    EXPECT_THAT([&] { project.Pack("other"); }, ThrowsMessage<engine::Error>(HasSubstr("no earlier output")));
    EXPECT_THAT([&] { project.Pack("site/index.html"); },
                ThrowsMessage<engine::Error>(HasSubstr("in the way")));
    EXPECT_EQ(test::ReadText(TempPath("other/assets/mine.txt")), "kept");
}

TEST_F(PackTest, ReplacesEarlierOutputOnlyWhileItHoldsNothingElse) {
    // Every kind of file that a run writes: native, downloaded and compressed bundles, and the settings.
    project.File("Assets/GameRes/Far/Cave.txt", "far")
        .File("settings.json", "{}")
        .Describe("1", R"("bundles": {"Far": {"native": false, "compress": true}})")
        .Pack("out", "srv");
    // Packs a second version over the first, which shows that a run accepts its own earlier
    // output, before the snapshot is taken.
    project.Describe("2", R"("bundles": {"Far": {"native": false, "compress": true}})").Pack("out", "srv");
    // The target of the '@' links. It is written before the snapshot so that it belongs to the
    // state that each case must return to.
    test::WriteText(TempPath("mine.txt"), "mine");
    const auto packed = FilesIn(".");

    // What a run refuses names the first thing, in order, that it did not write. A trailing '/' adds a
    // folder, a trailing '@' a link to a file of the same bytes in place of the one that qxpack wrote.
    const struct {
        // The two differ where the first foreign thing is a folder: for mine/keep.bin the run
        // names "mine". A bundle's name alone does not excuse a file: Far is not native, so far_ab
        // does not belong in the package, and Art is not compressed here, so art_ab.7z does not
        // belong on the server.
        std::string added, named;
    } cases[] = {
        {"srv/AssetBundle/assets/gameres/far_ab@", "srv/AssetBundle/assets/gameres/far_ab"},
        {"out/assets/NOTES.txt", "out/assets/NOTES.txt"},
        {"out/assets/AssetBundle/assets/gameres/far_ab", "out/assets/AssetBundle/assets/gameres/far_ab"},
        {"out/assets/AssetBundle/assets/mine/", "out/assets/AssetBundle/assets/mine"},
        {"srv/AssetBundle/NOTES.txt", "srv/AssetBundle/NOTES.txt"},
        {"srv/AssetBundle/assets/mine/keep.bin", "srv/AssetBundle/assets/mine"},
        {"srv/AssetBundle/assets/gameres/art_ab.7z", "srv/AssetBundle/assets/gameres/art_ab.7z"},
        {"srv/AssetBundle/assets/gameres/far_ab.7z/keep.bin", "srv/AssetBundle/assets/gameres/far_ab.7z"},
    };
    for (const auto& [added, named] : cases) {
        // Makes room where the case takes the place of a file that qxpack wrote, since neither a
        // link nor a folder can be created over it. Where nothing lies there, this does nothing.
        fs::remove(TempPath(named));
        if (added.ends_with('/'))
            fs::create_directories(TempPath(added));
        else if (added.ends_with('@'))
            fs::create_symlink(TempPath("mine.txt"), TempPath(named));
        else
            test::WriteText(TempPath(added), "mine");
        const auto withAdded = FilesIn(".");
        EXPECT_THAT([&] { project.Pack("out", "srv"); },
                    ThrowsMessage<engine::Error>(HasSubstr(TempPath(named) + ": qxpack did not write it")));
        EXPECT_TRUE(FilesIn(".") == withAdded) << added;

        // remove_all, as the foreign thing may be a folder with a file in it. The next pack must
        // then succeed and also bring back the file that the case had replaced.
        fs::remove_all(TempPath(named));
        project.Pack("out", "srv");
        EXPECT_TRUE(FilesIn(".") == packed) << added;
    }

    // A manifest that cannot be deciphered stops the run as well, even though the file has a name
    // that qxpack itself uses.
    test::WriteText(TempPath("srv/AssetBundle/ResourcesManifest.cfg"), "not what qxpack wrote");
    EXPECT_THAT([&] { project.Pack("out", "srv"); },
                ThrowsMessage<engine::Error>(HasSubstr("ResourcesManifest.cfg: it cannot be read")));
}

}  // namespace
