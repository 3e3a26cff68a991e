// What the manager answers from the manifests.

#include <algorithm>

#include "platform/assets/Bundle.h"
#include "platform/assets/MainManifest.h"
#include "resources/store/AssetBundleCommon.h"
#include "resources/store/AssetBundleManager.h"
#include "resources/store/ResourceManifest.h"
#include "resources/store/ResourcePackages.h"

namespace QXGAME::QXBoard {

using Names = AssetBundleManager::Names;

// Unlike the manifest lookups below, this opens the bundle to read its names. The references it
// takes are not passed to DisposeAssetBundleCache, as those of a load are.
std::optional<Names> AssetBundleManager::FindAllAssetNames(const std::string& assetBundleName) {
    References neverGivenBack;
    const auto bundle = LoadAssetBundle(assetBundleName, neverGivenBack);
    return bundle ? std::optional(bundle->AssetNames()) : std::nullopt;
}

std::optional<Names> AssetBundleManager::FindAllAssetBundleNameByAsset(const std::string& asset) const {
    return resManifest_ ? resManifest_->GetAllAssetBundleName(asset) : std::nullopt;
}

std::optional<std::string> AssetBundleManager::FindAssetBundleNameByScene(
    const std::string& sceneName) const {
    return resManifest_ ? resManifest_->GetABNameByLevelName(sceneName) : std::nullopt;
}

// Takes just the first bundle listed for each asset, in package order and without repeats: assets
// whose first bundles are x, y and x give x, y. An unknown package and one that yields no bundle
// both give nullopt, so a caller never gets an empty list.
std::optional<Names> AssetBundleManager::FindAllAssetBundleFilesNameByPackage(
    const std::string& packageName) const {
    const auto* package = resPackages_ ? resPackages_->Find(packageName) : nullptr;
    if (!package)
        return std::nullopt;
    Names bundles;
    for (const std::string& asset : package->Assets) {
        const auto holders = FindAllAssetBundleNameByAsset(asset);
        if (holders && !holders->front().empty() && std::ranges::count(bundles, holders->front()) == 0)
            bundles.push_back(holders->front());
    }
    return bundles.empty() ? std::nullopt : std::optional(bundles);
}

bool AssetBundleManager::IsExist(const std::string& assetBundleName) const {
    return AssetBundleCommon::IsBundleInStore(assetBundleName);
}

// One holder in the store is enough. Dependencies are not looked at, so ChooseAssetBundle can
// still find nothing for an asset that passes here.
bool AssetBundleManager::IsAssetExist(const std::string& asset) const {
    const auto holders = FindAllAssetBundleNameByAsset(asset);
    return holders && std::ranges::any_of(*holders, AssetBundleCommon::IsBundleInStore);
}

// Goes by the manifest alone; whether the bundle is in the store is left to LoadSceneAsync to
// check.
bool AssetBundleManager::IsSceneExist(const std::string& sceneName) const {
    return !FindAssetBundleNameByScene(sceneName).value_or("").empty();
}

// Without a main manifest this is nullopt, not an empty list: CanLoadAssetBundleAndDependencies
// refuses the first and accepts the second.
std::optional<Names> AssetBundleManager::GetAllDependencies(const std::string& assetBundleName) const {
    return mainManifest_ ? std::optional(mainManifest_->AllDependencies(assetBundleName)) : std::nullopt;
}

bool AssetBundleManager::HasDependencies(const std::string& assetBundleName) const {
    return !GetAllDependencies(assetBundleName).value_or(Names()).empty();
}

}  // namespace QXGAME::QXBoard
