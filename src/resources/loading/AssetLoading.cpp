// The manager's loads of assets and scenes.

#include <algorithm>
#include <utility>

#include "platform/assets/Bundle.h"
#include "platform/base/Errors.h"
#include "platform/base/Log.h"
#include "platform/base/ScopeExit.h"
#include "platform/base/Strings.h"
#include "resources/loading/LoadRequests.h"
#include "resources/store/ResourceManifest.h"

namespace QXGAME::QXBoard {
namespace {

/// A load never throws: what fails is logged and gives nothing.
template <class Load>
auto LoadOrLog(Load load) -> decltype(load()) {
    try {
        return load();
    } catch (const std::exception& error) {
        engine::LogError(std::string("AssetBundleManager.LoadAsset is falid!\n") + error.what());
        return {};
    }
}

}  // namespace

bool AssetBundleManager::CanLoadAssetBundleAndDependencies(const std::string& assetBundleName) const {
    const auto dependencies = GetAllDependencies(assetBundleName);
    return dependencies && IsExist(assetBundleName) &&
           std::ranges::all_of(*dependencies, [this](const std::string& dependency) {
               return FindLoadedAssetBundle(dependency) || IsExist(dependency);
           });
}

std::optional<std::string> AssetBundleManager::StoredAssetName(const std::string& asset) const {
    const std::string* stored = resManifest_ ? resManifest_->FindAssetPath(asset) : nullptr;
    return stored ? std::optional(*stored) : std::nullopt;
}

bool AssetBundleManager::IsAmbiguousAssetName(const std::string& asset) const {
    return resManifest_ && resManifest_->IsAmbiguousAssetPath(asset);
}

std::optional<std::string> AssetBundleManager::RecordedAssetName(const std::string& asset) const {
    std::optional<std::string> meant;
    for (const auto& [name, record] : cacheAssetDepends) {
        const std::string* stored = record.manifest ? record.manifest->FindAssetPath(asset) : nullptr;
        if (stored && *stored == name) {
            if (meant)
                return std::nullopt;
            meant = name;
        }
    }
    return meant;
}

std::optional<std::string> AssetBundleManager::ChooseAssetBundle(const std::string& asset) const {
    for (const std::string& bundle : FindAllAssetBundleNameByAsset(asset).value_or(Names())) {
        if (CanLoadAssetBundleAndDependencies(bundle))
            return bundle;
    }
    return std::nullopt;
}

engine::AssetList AssetBundleManager::LoadAllObjects(const std::string& asset, bool unloadAssetBundle) {
    if (!CanLoad())
        return {};
    const auto stored = StoredAssetName(asset);
    const auto bundleName = stored ? ChooseAssetBundle(*stored) : std::nullopt;
    if (!bundleName) {
        // Its lower case would be the name of one of the assets that it could mean.
        engine::LogWarning(
            IsAmbiguousAssetName(asset)
                ? "AssetBundle can't find. Asset name is (" + asset + "), which could mean several assets!"
                : "AssetBundle can't find. Asset name is (" + stored.value_or(engine::ToLower(asset)) + ")!");
        return {};
    }
    return LoadOrLog([&] {
        References taken;
        const engine::ScopeExit giveBack([&] { DisposeAssetBundleCache(taken, false); });
        LoadDependenciesAssetBundle(*bundleName, taken);
        const auto bundle = LoadAssetBundle(*bundleName, taken);
        if (!bundle)
            throw engine::IoError("cannot open the bundle " + *bundleName);
        engine::AssetList objects = bundle->LoadAll(*stored);
        if (!unloadAssetBundle)
            SaveAssetDependency(cacheAssetDepends, *stored, taken);
        return objects;
    });
}

auto AssetBundleManager::LoadAssetAsync(const std::string& asset, bool unloadAssetBundle)
    -> std::shared_ptr<AssetLoadRequest> {
    const auto stored = CanLoad() ? StoredAssetName(asset) : std::nullopt;
    const auto bundleName = stored ? ChooseAssetBundle(*stored) : std::nullopt;
    if (!bundleName)
        return nullptr;
    return LoadOrLog([&] {
        const auto loader =
            std::make_shared<AssetAsyncLoader>(*bundleName, *stored, asset, unloadAssetBundle);
        StartTask(StartLoadAssetAsync(loader));
        return std::make_shared<AssetLoadRequest>(loader);
    });
}

auto AssetBundleManager::LoadSceneAsync(const std::string& sceneName, engine::LoadSceneMode mode,
                                        bool unloadAssetbundle) -> std::shared_ptr<SceneLoadRequest> {
    const auto bundleName = CanLoad() ? FindAssetBundleNameByScene(sceneName) : std::nullopt;
    if (!bundleName || !(FindLoadedAssetBundle(*bundleName) || IsExist(*bundleName)))
        return nullptr;
    return LoadOrLog([&] {
        const auto loader =
            std::make_shared<SceneAsyncLoader>(*bundleName, sceneName, mode, unloadAssetbundle);
        StartTask(StartLoadSceneAsync(loader));
        return std::make_shared<SceneLoadRequest>(loader);
    });
}

// These two keep the loader alive for its routine, whether or not anyone holds the request.

engine::FrameTask AssetBundleManager::StartLoadAssetAsync(std::shared_ptr<AssetAsyncLoader> loader) {
    co_await loader->StartLoadAssetAsync(this);
}

engine::FrameTask AssetBundleManager::StartLoadSceneAsync(std::shared_ptr<SceneAsyncLoader> loader) {
    co_await loader->StartLoadSceneAsync(this);
}

void AssetBundleManager::SaveAssetDependency(Records& records, const std::string& name, References& taken) {
    AssetDependCache& record = records[name];
    record.loads.push_back(std::exchange(taken, {}));
    record.manifest = resManifest_;
}

// A load records an asset under its path as the manifest stores it, so that is what a name must mean; one
// that could mean several assets means none, and gives back nothing. A name that the manifest holds nothing
// for (or any name while there is none) can only be meant for a load from before a launch: one that brought
// content without the asset, which leaves the load's bundles open, or one that failed. It means what it meant
// in the manifest that the load went by.
void AssetBundleManager::UnloadAsset(const std::string& asset) {
    std::optional<std::string> recorded = StoredAssetName(asset);
    if (!recorded && !IsAmbiguousAssetName(asset))
        recorded = RecordedAssetName(asset);
    if (recorded)
        DisposeAssetDependency(cacheAssetDepends, *recorded);
}

void AssetBundleManager::UnloadScene(const std::string& sceneName) {
    DisposeAssetDependency(cacheSceneDepends, engine::ToLower(sceneName));
}

void AssetBundleManager::DisposeAssetDependency(Records& records, const std::string& name) {
    const auto found = records.find(name);
    if (found == records.end())
        return;
    std::vector<References>& loads = found->second.loads;
    References taken = std::move(loads.back());
    loads.pop_back();
    if (loads.empty())
        records.erase(found);
    DisposeAssetBundleCache(taken, true);
}

}  // namespace QXGAME::QXBoard
