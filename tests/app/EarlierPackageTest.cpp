/*
 * Checks that the host can serve a package whose names are spelled as the earlier packer spelled
 * them, with letters such as İ, Ω and Ψ. PackAsEarlierPacker packs a test project with a Lua board
 * as its main script and respells the names in the result, which qxboard then runs. The board
 * looks up or unloads assets and logs what it finds, and the test searches that log. The texts
 * that a board logs and the expected lines therefore have to change together.
 */
#include <gmock/gmock.h>

#include "support/Folders.h"
#include "support/Programs.h"
#include "support/content/TestProject.h"
#include "support/store/EarlierPacker.h"

namespace {

using testing::HasSubstr;
using testing::Not;

/// Says what the store finds for the names of a package of the earlier packer. The asynchronous load comes
/// first, since a bundle that something else has opened needs no opening.
constexpr char kBoard[] = R"(
    local store = QXAssetBundleManager.Instance
    local function say(...) QXGameLog.Log(table.concat({...}, " ")) end
    local function width(texture) return texture and texture.width or "nil" end

    local function lookUp()
        for _, bundle in ipairs({"assets/gameres/plain_ab", "assets/gameres/Ωmega_ab", "assets/gameres/Ψi_ab"}) do
            for _, asset in ipairs(store:FindAllAssetNames(bundle) or {}) do
                say("exists", asset, tostring(store:IsAssetExist(asset)))
            end
        end
        say("package Sky needs", table.concat(store:FindAllAssetBundleFilesNameByPackage("Sky") or {"nil"}, " "))
        for _, asset in ipairs({"Assets/GameRes/Plain/Icon.png", "Assets/GameRes/Plain/İcon.png",
                                "Assets/GameRes/Ψi/Moon.png"}) do
            say("texture of", asset, width(QXGameCall.LoadTexture2D(asset)))
        end
        say("modules", require("icon"), require("İcon"), require("ärger"))
        local function text(path)
            local asset = QXResourceManager.LoadFromResources(path)
            return asset and asset.text or "nil"
        end
        say("built in", text("Ui/Icon"), text("Ui/İcon"), text("ui/ärger"))
    end

    local moon = "Assets/GameRes/Ψi/Moon.png"
    local request = store:LoadAssetAsync(moon, true)
    QXTimeTickTools.AddTimeTickTask(0, function()
        if not request or request.IsDone then
            say("asynchronously", moon, request and request.AssetBundleName or "nil", width(request and request.Asset))
            lookUp()
            Engine.Application.Quit(0)
        end
    end, -1)
)";

/// Keeps icon.png and unloads it by a spelling that could mean İcon.png just as well, in each way a board
/// may, then by its own name, telling each time whether its texture is alive and its bundle still open: an
/// open bundle gives the very texture that it made.
constexpr char kUnloadBoard[] = R"(
    local store = QXAssetBundleManager.Instance
    local function say(...) QXGameLog.Log(table.concat({...}, " ")) end
    local icon, either = "Assets/GameRes/Plain/Icon.png", "Assets/GameRes/Plaİn/icon.png"
    local texture
    local function keep() texture = QXResourceManager.Load(icon, false) end
    local function tell(what)
        say("after " .. what .. ": texture alive", tostring(not Engine.IsNull(texture)) .. ", bundle open",
            tostring(store:LoadAsset(icon) == texture))
    end

    keep()
    say("kept", icon, texture.width)
    say("load of", either, tostring(QXResourceManager.Load(either)))
    store:UnloadAsset(either)
    tell("UnloadAsset of either")
    keep()
    QXResourceManager.Unload(either)
    tell("Unload of either")
    QXResourceManager.Unload(icon)
    store:UnloadAsset(icon)
    tell("Unload and UnloadAsset of icon")
    Engine.Application.Quit(0)
)";

/// Packs the project, with the assets of AddEarlierPackerAssets and `board` as its main script, into
/// "package", and names things there as the earlier packer did.
void PackAsEarlierPacker(test::TestProject& project, const char* board) {
    test::AddEarlierPackerAssets(project);
    project.Remove("Scenes/Start.scene").Script("main", board);
    // A fatal googletest assertion needs a function that returns void; on failure it leaves this
    // one before the respelling.
    ASSERT_EQ(test::RunProgram("qxpack", "project package").status, 0);
    // Comes after packing, because it changes the names in the finished package and not in the
    // project.
    test::RespellAsEarlierPacker(test::TempPath("package"), test::kEarlierPackerSpellings);
}

// The boards end the run themselves with Quit(0). The frame limit stops one that never gets there;
// such a run can still give status 0, so it is the missing log lines that fail the test.
constexpr char kRun[] = "package --data data --headless --frames 600";

TEST(EarlierPackage, ABoardFindsEachAssetOfItInTheRealHost) {
    test::TestProject project;
    // Jcon answers 'İcon' because the board asks for it as İcon in the respelled package. The
    // board's "ärger" has to reach the script named Ärger.
    project.Script("Icon", "return 'icon'").Script("Jcon", "return 'İcon'").Script("Ärger", "return 'Ärger'");
    PackAsEarlierPacker(project, kBoard);

    const auto [status, log] = test::RunProgram("qxboard", kRun);
    EXPECT_EQ(status, 0) << log;
    // Icon.png and İcon.png differ in one letter, so the widths 3 and 4 tell which picture a name
    // really led to. In the listed asset names the ASCII letters are small, while İ, Ä, Ω and Ψ
    // stay capital. Each line is searched for on its own, so their order in the log plays no part.
    for (const char* line : {
             "exists assets/gameres/plain/icon.png true\n",
             "exists assets/gameres/plain/İcon.png true\n",
             "exists assets/gameres/plain/Ärger.png true\n",
             "exists assets/gameres/Ωmega/star.png true\n",
             "exists assets/gameres/Ψi/moon.png true\n",
             "package Sky needs assets/gameres/plain_ab assets/gameres/Ωmega_ab\n",
             "texture of Assets/GameRes/Plain/Icon.png 3\n",
             "texture of Assets/GameRes/Plain/İcon.png 4\n",
             "modules icon İcon Ärger\n",
             "built in icon İcon Ärger\n",
             "texture of Assets/GameRes/Ψi/Moon.png 5\n",
             "asynchronously Assets/GameRes/Ψi/Moon.png assets/gameres/Ψi_ab 5\n",
         })
        EXPECT_THAT(log, HasSubstr(line));
    EXPECT_THAT(log, Not(HasSubstr("[error]")));
    // The names asked for here must resolve without even a warning that one could mean several
    // assets.
    EXPECT_THAT(log, Not(HasSubstr("[warning]")));
}

TEST(EarlierPackage, AnUnloadByANameThatCouldMeanTwoAssetsLetsGoOfNeither) {
    test::TestProject project;
    PackAsEarlierPacker(project, kUnloadBoard);

    const auto [status, log] = test::RunProgram("qxboard", kRun);
    EXPECT_EQ(status, 0) << log;
    // The last line is the counterpart to the two before it: once the icon is unloaded by its own
    // name, the same check reports false twice, so the earlier true values do mean that texture
    // and bundle were kept.
    for (const char* line : {
             "kept Assets/GameRes/Plain/Icon.png 3\n",
             "[warning] AssetBundle can't find. Asset name is (Assets/GameRes/Plaİn/icon.png), "
             "which could mean several assets!\n",
             "load of Assets/GameRes/Plaİn/icon.png nil\n",
             "after UnloadAsset of either: texture alive true, bundle open true\n",
             "after Unload of either: texture alive true, bundle open true\n",
             "after Unload and UnloadAsset of icon: texture alive false, bundle open false\n",
         })
        EXPECT_THAT(log, HasSubstr(line));
    // Warnings are not ruled out here, since the ambiguous name has to cause one.
    EXPECT_THAT(log, Not(HasSubstr("[error]")));
    // The expected warning puts the asset name in parentheses, so this rules out a message of that
    // form about the real icon in small letters.
    EXPECT_THAT(log, Not(HasSubstr("(assets/gameres/plain/icon.png)")));
}

}  // namespace
