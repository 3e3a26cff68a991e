/*
 * Runs the coroutines behind asset and scene loads. Each loader gives Run a content task and the
 * records to use; Run opens the bundles, awaits the content and settles the references. Progress
 * links them: the content sets it to 1 on success, and Run records nothing below that.
 */
#include "resources/loading/LoadRequests.h"

#include "platform/assets/BundleRequests.h"
#include "platform/base/ScopeExit.h"
#include "platform/base/Strings.h"

namespace QXGAME::QXBoard {

using engine::FrameTask;
using Manager = engine::Ref<AssetBundleManager>;

FrameTask AssetBundleManager::AsyncLoader::Run(Manager mgr, Records AssetBundleManager::*records,
                                               std::string key, FrameTask loadContent) {
    References taken;
    // Runs on every exit, including destruction of a suspended task. After SaveAssetDependency has
    // emptied `taken`, there is nothing left to give back.
    const engine::ScopeExit giveBack([&] {
        IsStopped = !IsDone;
        if (mgr)
            mgr->DisposeAssetBundleCache(taken, false);
    });

    Names bundles = mgr->GetAllDependencies(AssetBundleName).value_or(Names());
    bundles.push_back(AssetBundleName);
    for (std::size_t i = 0; i < bundles.size(); ++i) {
        co_await mgr->LoadAssetBundleAsync(bundles[i], taken);
        // With two dependencies there are three bundles, so the steps are 0.25, 0.5 and 0.75.
        Progress = static_cast<float>(i + 1) / static_cast<float>(bundles.size() + 1);
    }
    co_await loadContent;
    if (Progress == 1 && !UnloadAssetBundle)
        mgr->SaveAssetDependency((*mgr).*records, key, taken);
    IsDone = true;
}

FrameTask AssetBundleManager::AssetAsyncLoader::StartLoadAssetAsync(Manager mgr) {
    return Run(mgr, &AssetBundleManager::cacheAssetDepends, AssetName, LoadContent(mgr));
}

FrameTask AssetBundleManager::AssetAsyncLoader::LoadContent(Manager mgr) {
    // Must run after Run has opened the bundles, though the task itself is created earlier.
    const auto bundle = mgr->FindLoadedAssetBundle(AssetBundleName);
    const auto request = bundle ? bundle->LoadAsync(AssetName) : nullptr;
    co_await engine::NextFrame();
    if (!request)
        co_return;
    co_await engine::WaitUntilDone(request);
    Asset = request->Result();
    AllAssets = request->AllAssets();
    Progress = 1;
}

FrameTask AssetBundleManager::SceneAsyncLoader::StartLoadSceneAsync(Manager mgr) {
    // Lower case, to match the key that UnloadScene looks up.
    return Run(mgr, &AssetBundleManager::cacheSceneDepends, engine::ToLower(SceneName), LoadContent());
}

FrameTask AssetBundleManager::SceneAsyncLoader::LoadContent() {
    const auto operation = engine::LoadSceneAsync(SceneName, LoadMode);
    co_await engine::WaitUntilDone(operation);
    if (operation && operation->Progress() == 1)
        Progress = 1;
}

}  // namespace QXGAME::QXBoard
