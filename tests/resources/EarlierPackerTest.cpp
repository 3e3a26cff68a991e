/*
 * Checks that a store installed from a package with only its ASCII letters lower-cased still
 * finds, loads and unloads each asset by any clear spelling. The fixture packs a project, respells
 * the package, mounts it and launches the store from it; the tests then ask by stored, project and
 * fully changed spellings. A spelling that fits one stored name after ASCII lowering means that
 * asset, and one that fits two only after full lowering means neither. Kept loads hold their
 * bundle open, so the open bundles show which load an unload really gave back.
 */
#include <functional>

#include <gmock/gmock.h>

#include "platform/assets/BuiltInContent.h"
#include "platform/assets/FileAssets.h"
#include "platform/assets/MainManifest.h"
#include "platform/assets/Package.h"
#include "platform/assets/Texture.h"
#include "resources/loading/LoadRequests.h"
#include "resources/loading/ResourceManager.h"
#include "support/Folders.h"
#include "support/Frames.h"
#include "support/Logs.h"
#include "support/content/TestProject.h"
#include "support/store/EarlierPacker.h"
#include "support/store/Store.h"

namespace QXGAME::QXBoard {
namespace {

using namespace engine;
using testing::ElementsAre;
using testing::Optional;
using testing::UnorderedElementsAre;

constexpr char kPlain[] = "assets/gameres/plain_ab";
constexpr char kOmega[] = "assets/gameres/Ωmega_ab";
constexpr char kPsi[] = "assets/gameres/Ψi_ab";
constexpr char kIcon[] = "Assets/GameRes/Plain/Icon.png";
// İ is not an ASCII letter, so the package stores this as assets/gameres/plain/İcon.png, beside
// assets/gameres/plain/icon.png.
constexpr char kDottedIcon[] = "Assets/GameRes/Plain/İcon.png";
/// Could mean either of those two.
constexpr char kEitherIcon[] = "Assets/GameRes/Plaİn/icon.png";

/// A store installed from a package of the earlier packer, which lower-cased only the ASCII letters of the
/// names that it stored (AddEarlierPackerAssets).
class EarlierPacker : public testing::Test {
protected:
    // The order matters: the assets must be in the project before it is packed, and the package
    // must be mounted before the launch that installs the store from it.
    EarlierPacker() {
        test::AddEarlierPackerAssets(project_);
        MountBuiltInContent(Package(Publish()));
        store_ = &test::LaunchStore();
    }

    /// Packs the project as the earlier packer would have.
    std::string Publish() {
        // The current packer writes the package first, and its names are then changed in place, so
        // a package has to come from here and not straight from Pack for the tests to mean
        // anything.
        const std::string package = project_.Pack();
        test::RespellAsEarlierPacker(package, test::kEarlierPackerSpellings);
        return package;
    }

    /// The width of what a load at once gives, and of what an asynchronous one gives; 0 for nothing.
    std::pair<int, int> WidthsOf(const std::string& asset) {
        // An asset of another type counts as nothing too, since the cast then gives null.
        const auto widthOf = [](const std::shared_ptr<Asset>& loaded) {
            const auto texture = std::dynamic_pointer_cast<Texture>(loaded);
            return texture ? texture->Width() : 0;
        };
        // Neither load is kept, so a call leaves no bundle open for the next case.
        const int atOnce = widthOf(store_->LoadAsset(asset));
        const auto request = store_->LoadAssetAsync(asset);
        if (!request)
            return {atOnce, 0};
        EXPECT_TRUE(test::StepUntil([&] { return request->IsDone(); })) << asset;
        return {atOnce, widthOf(request->Asset())};
    }

    // Stays a member because a test changes the project and publishes it again after the first
    // launch.
    test::TestProject project_;
    AssetBundleManager* store_ = nullptr;
};

// Lowering only the ASCII letters of ASSETS/GAMERES/PLAIN/İCON.PNG gives the stored
// assets/gameres/plain/İcon.png, hence width 4. The same step turns the last name into
// plaİn/icon.png, which is stored nowhere, and lowering İ as well fits both icons, hence 0.
TEST_F(EarlierPacker, EveryLookUpAndLoadFindsTheAssetThatItNames) {
    const struct {
        const char* asset;
        int width;  ///< 0: none, since two assets could be meant.
        const char* bundle;
    } cases[] = {
        {"assets/gameres/plain/Ärger.png", 2, kPlain},  // as the package stores it
        {"Assets/GameRes/Plain/Ärger.png", 2, kPlain},  // as the project spells it
        {"assets/gameres/plain/ärger.png", 2, kPlain},  // as the current packer would store it
        {"ASSETS/GAMERES/PLAIN/ÄRGER.PNG", 2, kPlain}, {"assets/gameres/Ωmega/star.png", 1, kOmega},
        {"Assets/GameRes/ωmega/Star.png", 1, kOmega},  {"Assets/GameRes/Ψi/Moon.png", 5, kPsi},
        {"assets/gameres/ψi/moon.png", 5, kPsi},       {"Assets/GameRes/Plain/Icon.png", 3, kPlain},
        {"assets/gameres/plain/icon.png", 3, kPlain},  {"Assets/GameRes/Plain/İcon.png", 4, kPlain},
        {"ASSETS/GAMERES/PLAIN/İCON.PNG", 4, kPlain},  {"assets/gameres/plaİn/icon.png", 0, nullptr},
    };
    for (const auto& [asset, width, bundle] : cases) {
        SCOPED_TRACE(asset);
        // Both kinds of load have to agree, so one width stands for the pair.
        EXPECT_EQ(WidthsOf(asset), std::pair(width, width));
        EXPECT_EQ(store_->IsAssetExist(asset), width != 0);
        if (bundle)
            EXPECT_THAT(store_->FindAllAssetBundleNameByAsset(asset), Optional(ElementsAre(bundle)));
        else
            EXPECT_FALSE(store_->FindAllAssetBundleNameByAsset(asset));
    }
    // The ambiguous name is asked for four times, by two loads and two look-ups, yet one warning
    // is expected.
    EXPECT_EQ(
        test::TakeWarnings("AssetBundle can't find. Asset name is (assets/gameres/plaİn/icon.png), which "
                           "could mean several assets!"),
        1);
}

TEST_F(EarlierPacker, TheBuiltInResourcesFollowTheSameRule) {
    const std::pair<const char*, const char*> cases[] = {
        {"ui/Icon", "icon"},   {"ui/icon", "icon"},   {"Ui/İcon", "İcon"}, {"UI/İCON", "İcon"},
        {"ui/ärger", "Ärger"}, {"UI/ÄRGER", "Ärger"}, {"uİ/icon", "none"},
    };
    // The texts differ between the two icons, so a path that reached the wrong one would show up
    // and not pass as merely found.
    for (const auto& [path, text] : cases) {
        const auto asset = LoadResource<TextAsset>(path);
        EXPECT_EQ(asset ? asset->Text() : "none", text) << path;
    }
}

TEST_F(EarlierPacker, FindsWhatItListsAndWhatAPackageNeeds) {
    // Names that the store itself lists must work unchanged as look-up keys, and lead back to the
    // one bundle that listed them.
    for (const std::string& bundle : store_->MainManifest()->AllBundles()) {
        const auto assets = store_->FindAllAssetNames(bundle);
        ASSERT_TRUE(assets) << bundle;
        for (const std::string& asset : *assets) {
            EXPECT_TRUE(store_->IsAssetExist(asset)) << asset;
            EXPECT_EQ(store_->FindAllAssetBundleNameByAsset(asset), std::vector{bundle}) << asset;
        }
    }
    EXPECT_THAT(
        store_->FindAllAssetNames(kPlain),
        Optional(UnorderedElementsAre("assets/gameres/plain/icon.png", "assets/gameres/plain/İcon.png",
                                      "assets/gameres/plain/Ärger.png")));
    EXPECT_THAT(store_->FindAllAssetBundleFilesNameByPackage("Sky"), Optional(ElementsAre(kPlain, kOmega)));
}

TEST_F(EarlierPacker, AnAsynchronousLoadOpensTheBundleThatALoadAtOnceOpens) {
    // The false keeps the load, so the bundle stays open until the asset is unloaded.
    const auto request = store_->LoadAssetAsync("Assets/GameRes/Ψi/Moon.png", false);
    ASSERT_TRUE(request);
    ASSERT_TRUE(test::StepUntil([&] { return request->IsDone(); }));
    EXPECT_EQ(request->Progress(), 1);
    EXPECT_EQ(request->AssetBundleName(), kPsi);
    // The request gives the name as the package stores it, with a capital Ψ, while the original
    // name stays as the caller wrote it.
    EXPECT_EQ(request->AssetName(), "assets/gameres/Ψi/moon.png");
    EXPECT_EQ(request->OrignalAssetName(), "Assets/GameRes/Ψi/Moon.png");
    EXPECT_TRUE(store_->FindLoadedAssetBundle(kPsi));
    // The spelling differs from both the load's and the package's, yet it must find the same
    // record.
    store_->UnloadAsset("assets/gameres/ψi/MOON.png");
    EXPECT_FALSE(store_->FindLoadedAssetBundle(kPsi));
}

// Both assets come from one bundle, which therefore closes only after the second record is given
// back.
TEST_F(EarlierPacker, TwoAssetsThatLowerToOneKeepTheirOwnRecords) {
    const auto dotted = store_->LoadAsset("Assets/GameRes/Plain/İcon.png", false);
    const auto plain = store_->LoadAsset("Assets/GameRes/Plain/Icon.png", false);
    ASSERT_TRUE(dotted && plain);
    EXPECT_NE(dotted, plain);
    // A second release of icon.png finds no record of its own, and must not take İcon.png's.
    store_->UnloadAsset("Assets/GameRes/Plain/Icon.png");
    store_->UnloadAsset("Assets/GameRes/Plain/Icon.png");
    EXPECT_TRUE(IsAlive(dotted));
    EXPECT_TRUE(store_->FindLoadedAssetBundle(kPlain));
    store_->UnloadAsset("Assets/GameRes/Plain/İcon.png");
    EXPECT_FALSE(store_->FindLoadedAssetBundle(kPlain));
}

TEST_F(EarlierPacker, AnUnloadByANameThatCouldMeanEitherOfTwoAssetsLetsGoOfNeither) {
    const struct {
        const char* way;
        std::function<void(const std::string&)> unload;
    } ways[] = {
        {"UnloadAsset", [&](const std::string& name) { store_->UnloadAsset(name); }},
        {"ResourceManager::Unload", [](const std::string& name) { ResourceManager::Unload(name); }},
        {"after a launch",
         [&](const std::string& name) {
             // The kept load has to outlive the launch. store_ is not assigned again, so the
             // launch must also leave the same manager in place.
             test::LaunchStore();
             store_->UnloadAsset(name);
         }},
    };
    for (const auto& [way, unload] : ways) {
        for (const char* either :
             {kEitherIcon, "assets/gameres/plaİn/icon.png", "ASSETS/GAMERES/PLAİN/İCON.PNG"}) {
            SCOPED_TRACE(std::string(way) + " " + either);
            // Each round takes one kept load and gives it back at the end, so the next starts with
            // the bundle closed and a wrong release cannot hide behind an older load.
            const auto icon = store_->LoadAsset(kIcon, false);
            ASSERT_TRUE(icon);
            unload(either);
            EXPECT_TRUE(IsAlive(icon));
            EXPECT_TRUE(store_->FindLoadedAssetBundle(kPlain));
            store_->UnloadAsset(kIcon);
            EXPECT_FALSE(IsAlive(icon));
            EXPECT_FALSE(store_->FindLoadedAssetBundle(kPlain));
        }
    }
}

TEST_F(EarlierPacker, ALoadKeptBeforeALaunchIsGivenBackByTheNamesThatMeantIt) {
    const auto icon = store_->LoadAsset(kIcon, false);
    ASSERT_TRUE(store_->LoadAsset(kDottedIcon, false));
    ASSERT_TRUE(store_->LoadAsset("Assets/GameRes/Plain/Ärger.png", false));
    // The content of the launch no longer holds them, and their bundle stays open for those loads.
    project_.Describe("1.0.1").Remove("Assets/GameRes/Plain");
    Publish();
    test::LaunchStore();
    // Makes sure that the launch took up the new content. Otherwise the names below would be
    // resolved by the current manifest and the test would prove nothing.
    ASSERT_FALSE(store_->IsAssetExist(kIcon));

    store_->UnloadAsset("Assets/GameRes/Plain/Ärger.png");
    // With this given back, icon.png has the last record that the ambiguous name below could fit.
    // Having one candidate left must not make that name count as clear.
    store_->UnloadAsset(kDottedIcon);
    // Where icon.png was loaded from, this could mean İcon.png as well.
    store_->UnloadAsset(kEitherIcon);
    EXPECT_TRUE(IsAlive(icon));
    EXPECT_TRUE(store_->FindLoadedAssetBundle(kPlain));
    store_->UnloadAsset(kIcon);
    EXPECT_FALSE(IsAlive(icon));
    EXPECT_FALSE(store_->FindLoadedAssetBundle(kPlain));
}

}  // namespace
}  // namespace QXGAME::QXBoard
