// The manager's tables of open bundles, and the references that keep them open.

#include <utility>

#include "platform/assets/BundleRequests.h"
#include "platform/base/Log.h"
#include "platform/base/ScopeExit.h"
#include "resources/store/AssetBundleCommon.h"
#include "resources/store/AssetBundleManager.h"
#include "resources/store/ResourceManifest.h"

namespace QXGAME::QXBoard {

using engine::Bundle;

/// The opening of one bundle file in the background, at one offset after another.
struct AssetBundleManager::AsyncOpen {
    // The first request goes out in the constructor, so Settle finds one to ask about from its
    // first call.
    AsyncOpen(std::string file, References& references) : path(std::move(file)), taken(references) {
        TryNext();
    }

    /// Whether there is an outcome, in `request`. With `wait`, there always is.
    bool Settle(bool wait) {
        // Traced with offsets {16, 0}: the constructor asks at 16 and leaves `attempts` at 1. A
        // null result then leads to a try at 0 and `attempts` 2, after which even a null result is
        // the outcome. With `wait`, IsDone is not asked, so Result() has to deliver.
        while (wait || request->IsDone()) {
            if (request->Result() || attempts == AssetBundleCommon::kBundleOffsets.size())
                return true;
            TryNext();
        }
        return false;
    }

    // The increment picks the offset and counts the try in one step. The index stays in range only
    // because Settle stops once `attempts` equals the number of offsets.
    void TryNext() { request = Bundle::OpenAsync(path, AssetBundleCommon::kBundleOffsets[attempts++]); }

    std::string path;
    // The opener's own list, held by reference, so it must outlive the open.
    References& taken;
    std::size_t attempts = 0;
    std::shared_ptr<engine::BundleRequest> request;
    // Set by FinishAsyncOpen. From then on the table entry under this name, if there is one,
    // belongs to another open.
    bool finished = false;
};

std::string AssetBundleManager::GetAssetBundlePath(const std::string& assetBundleName) {
    return AssetBundleCommon::GetFileFullName(assetBundleName);
}

std::shared_ptr<Bundle> AssetBundleManager::FindLoadedAssetBundle(const std::string& assetBundleName) const {
    if (const auto found = permanentAssetBundles.find(assetBundleName); found != permanentAssetBundles.end())
        return found->second;
    const auto found = cacheAssetBundles.find(assetBundleName);
    // Looking a bundle up takes no reference; only SaveAssetBundle counts one.
    return found != cacheAssetBundles.end() ? found->second.RefAssetBundle : nullptr;
}

std::shared_ptr<Bundle> AssetBundleManager::LoadAssetBundle(const std::string& assetBundleName,
                                                            References& taken) {
    if (!mainManifest_ || !resManifest_)
        return nullptr;
    // Forces a background open of the same bundle to its end instead of opening the file a second
    // time. The opener's reference is counted there and this caller's below, so a cached bundle
    // that both wanted ends with a RefCount of 2.
    if (asyncLoadingAssetbundle.contains(assetBundleName))
        FinishAsyncOpen(assetBundleName);
    auto bundle = FindLoadedAssetBundle(assetBundleName);
    if (!bundle && IsExist(assetBundleName))
        bundle = AssetBundleCommon::OpenBundleFile(GetAssetBundlePath(assetBundleName));
    // Runs for a bundle that was already open too, since each load takes its own reference. A null
    // bundle is ignored.
    SaveAssetBundle(assetBundleName, bundle, taken);
    return bundle;
}

engine::FrameTask AssetBundleManager::LoadAssetBundleAsync(std::string assetBundleName, References& taken) {
    // The test repeats after each frame, because another waiter may have begun a new open when the
    // last one failed. From leaving this loop to the entry in the table there is no suspension, so
    // two tasks cannot both register the same name.
    while (asyncLoadingAssetbundle.contains(assetBundleName))
        co_await engine::NextFrame();
    if (const auto bundle = FindLoadedAssetBundle(assetBundleName)) {
        SaveAssetBundle(assetBundleName, bundle, taken);
        co_return;
    }
    if (!AssetBundleCommon::IsValidBundleName(assetBundleName))
        co_return;

    // By its name as given, like the synchronous open: the manifests name the file as it lies in the store.
    AsyncOpen open(GetAssetBundlePath(assetBundleName), taken);
    // The table points at a local of this coroutine, so the entry has to go before the frame does:
    // FinishAsyncOpen takes it out, or else the guard below.
    asyncLoadingAssetbundle[assetBundleName] = &open;
    // Covers a task that is destroyed while it waits. The entry is erased only if this open is
    // unfinished, since a later open may have registered under the same name. Declared after
    // `open`, the guard runs before `open` is destroyed.
    const engine::ScopeExit abandon([&, self = engine::Ref<AssetBundleManager>(this)] {
        if (self && !open.finished)
            self->asyncLoadingAssetbundle.erase(assetBundleName);
    });
    while (!open.finished) {
        co_await engine::NextFrame();
        // Asked again after the frame, because a synchronous load may have finished this open in
        // the meantime and removed its entry; finishing it twice would extract an entry that is
        // not there.
        if (!open.finished && open.Settle(false))
            FinishAsyncOpen(assetBundleName);
    }
}

/// Takes the opener's reference at once, so that a load which overtakes it cannot close the bundle under it.
void AssetBundleManager::FinishAsyncOpen(const std::string& assetBundleName) {
    // Taking the entry out ends the map's pointer, not the object: `open` still lives in the frame
    // of the coroutine that made it.
    AsyncOpen& open = *asyncLoadingAssetbundle.extract(assetBundleName).mapped();
    open.finished = true;
    // Waits when a synchronous load is the caller. When the coroutine calls, the outcome is
    // already there and this returns at once.
    open.Settle(true);
    SaveAssetBundle(assetBundleName, open.request->Result(), open.taken);
}

void AssetBundleManager::LoadDependenciesAssetBundle(const std::string& assetbundlename, References& taken) {
    // Where the dependencies are unknown, the list is empty and nothing is loaded.
    for (const std::string& dependency : GetAllDependencies(assetbundlename).value_or(Names())) {
        // The first dependency that fails ends the loop. Those loaded before it stay in `taken`,
        // for the caller to give back.
        if (!LoadAssetBundle(dependency, taken)) {
            engine::LogWarning(assetbundlename + "'s Dependencie AssetBundle can't find. Name is (" +
                               dependency + ")!");
            return;
        }
    }
}

void AssetBundleManager::SaveAssetBundle(const std::string& name, const std::shared_ptr<Bundle>& bundle,
                                         References& taken) {
    if (!bundle)
        return;
    // An open bundle stays in its table, even if a launch has since brought a manifest that says otherwise.
    if (permanentAssetBundles.contains(name))
        return;
    // A permanent bundle gets no entry in `taken`, so giving references back never closes it.
    if (resManifest_ && resManifest_->IsPermanent(name) && !cacheAssetBundles.contains(name)) {
        permanentAssetBundles.emplace(name, bundle);
    } else {
        SaveAssetBundleToCache(name, bundle);
        // One count goes with one entry: two loads of a cached bundle make a RefCount of 2 and two
        // entries, and it closes when both are given back.
        taken.emplace_back(name, bundle);
    }
}

void AssetBundleManager::SaveAssetBundleToCache(const std::string& name,
                                                const std::shared_ptr<Bundle>& bundle) {
    Cache& cache = cacheAssetBundles[name];
    ++cache.RefCount;
    cache.RefAssetBundle = bundle;
}

void AssetBundleManager::DisposeAssetBundleCache(const std::string& assetBundleName,
                                                 bool unloadAllLoadedObjects) {
    const auto found = cacheAssetBundles.find(assetBundleName);
    // A RefCount of 2 drops to 1 and the bundle stays open; at 0 it is unloaded. Its dependencies
    // are left alone, as they are counted under their own names.
    if (found != cacheAssetBundles.end() && --found->second.RefCount == 0)
        UnloadAssetBundle(assetBundleName, false, unloadAllLoadedObjects);
}

void AssetBundleManager::DisposeAssetBundleCache(References& taken, bool unloadAllLoadedObjects) {
    // The list is emptied before the loop, so a second call with it gives nothing back twice.
    for (const auto& [name, bundle] : std::exchange(taken, {})) {
        // The bundle may have been unloaded and opened anew under this name since the reference
        // was taken. The pointers then differ, and the new bundle keeps its count.
        if (bundle.lock() == FindLoadedAssetBundle(name))
            DisposeAssetBundleCache(name, unloadAllLoadedObjects);
    }
}

void AssetBundleManager::UnloadAssetBundle(const std::string& assetBundleName, bool unloadAllDependencies,
                                           bool unloadAllLoadedObjects) {
    // This copy keeps the bundle alive for Unload once both tables have dropped it.
    const auto bundle = FindLoadedAssetBundle(assetBundleName);
    if (!bundle)
        return;
    // The entry goes whatever its RefCount.
    cacheAssetBundles.erase(assetBundleName);
    permanentAssetBundles.erase(assetBundleName);
    bundle->Unload(unloadAllLoadedObjects);
    if (unloadAllDependencies) {
        // Passing false keeps the recursion one level deep, so it ends even if bundles depend on
        // each other.
        for (const std::string& dependency : GetAllDependencies(assetBundleName).value_or(Names()))
            UnloadAssetBundle(dependency, false, unloadAllLoadedObjects);
    }
}

void AssetBundleManager::UnloadAssetBundleCache(bool unloadAllLoadedObjects) {
    // The table is empty before the first Unload. References still held elsewhere then match no
    // open bundle, and giving them back changes nothing.
    for (const auto& [name, cache] : std::exchange(cacheAssetBundles, {}))
        cache.RefAssetBundle->Unload(unloadAllLoadedObjects);
}

void AssetBundleManager::UnloadAssetBundlePermanent(bool unloadAllLoadedObjects) {
    for (const auto& [name, bundle] : std::exchange(permanentAssetBundles, {}))
        bundle->Unload(unloadAllLoadedObjects);
}

void AssetBundleManager::UnloadAllAssetBundle(bool unloadAllLoadedObjects) {
    UnloadAssetBundleCache(unloadAllLoadedObjects);
    UnloadAssetBundlePermanent(unloadAllLoadedObjects);
}

}  // namespace QXGAME::QXBoard
