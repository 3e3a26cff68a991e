// The manager's loads of assets and scenes.

#include <algorithm>
#include <utility>

#include "platform/assets/Bundle.h"
#include "platform/base/Errors.h"
#include "platform/base/Log.h"
#include "platform/base/ScopeExit.h"
#include "platform/base/Strings.h"
#include "resources/loading/LoadRequests.h"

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
    const std::string name = engine::ToLower(asset);
    const auto bundleName = ChooseAssetBundle(name);
    if (!bundleName) {
        engine::LogWarning("AssetBundle can't find. Asset name is (" + name + ")!");
        return {};
    }
    return LoadOrLog([&] {
        References taken;
        const engine::ScopeExit giveBack([&] { DisposeAssetBundleCache(taken, false); });
        LoadDependenciesAssetBundle(*bundleName, taken);
        const auto bundle = LoadAssetBundle(*bundleName, taken);
        if (!bundle)
            throw engine::IoError("cannot open the bundle " + *bundleName);
        engine::AssetList objects = bundle->LoadAll(name);
        if (!unloadAssetBundle)
            SaveAssetDependency(name, taken);
        return objects;
    });
}

auto AssetBundleManager::LoadAssetAsync(const std::string& asset, bool unloadAssetBundle)
    -> std::shared_ptr<AssetLoadRequest> {
    const auto bundleName = CanLoad() ? ChooseAssetBundle(engine::ToLower(asset)) : std::nullopt;
    if (!bundleName)
        return nullptr;
    return LoadOrLog([&] {
        const auto loader = std::make_shared<AssetAsyncLoader>(*bundleName, asset, unloadAssetBundle);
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

void AssetBundleManager::SaveAssetDependency(const std::string& asset, References& taken) {
    cacheAssetDepends[asset].push_back(std::exchange(taken, {}));
}

void AssetBundleManager::UnloadAsset(const std::string& asset) {
    const auto found = cacheAssetDepends.find(engine::ToLower(asset));
    if (found == cacheAssetDepends.end())
        return;
    References taken = std::move(found->second.back());
    found->second.pop_back();
    if (found->second.empty())
        cacheAssetDepends.erase(found);
    DisposeAssetBundleCache(taken, true);
}

}  // namespace QXGAME::QXBoard
