#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/MonoSingleton.h"
#include "core/files/IOCode.h"
#include "platform/assets/AssetList.h"
#include "platform/assets/SceneLoading.h"
#include "platform/base/Callback.h"
#include "resources/store/AssetBundleBatchCopy.h"
#include "resources/store/UpdateConst.h"

namespace engine {
class Bundle;
class MainManifest;
}  // namespace engine

namespace QXGAME::QXBoard {

class ResourceManifest;
class ResourcePackages;

/// Owns the device store. Its pre-processing installs or updates the store from the packaged copy; once that
/// has succeeded it loads assets and scenes from it, and keeps each bundle open for as long as a load needs
/// it.
class AssetBundleManager final : public MonoSingleton<AssetBundleManager> {
public:
    using Names = std::vector<std::string>;
    using ErrorCode = UpdateConst::ErrorCode;

    enum class PreprocessStatus : std::int32_t { None, Install, Update, Load, Dispose, Completed, Failed };
    class PreprocessInformation;  // PreprocessInformation.h

    class AssetLoadRequest;  // These are in loading/LoadRequests.h.
    class SceneLoadRequest;
    class AsyncLoader;
    class AssetAsyncLoader;
    class SceneAsyncLoader;

    /// When false, Launch reports ready at once and nothing loads from the store.
    static inline bool IsSupport = true;

    /// The content's version once the store is ready. Empty before that, and after a failure.
    std::optional<std::string> Version;

    // Running the store.

    /// Ends whatever the manager is doing and starts the pre-processing. `onReady` runs after a failure too.
    void Launch(engine::Action onReady);

    /// Shuts down and launches again, with the relaunch callback in place of the argument. Unless the manager
    /// is ready it does nothing and returns false.
    bool Relaunch(engine::Action onReady = {});

    /// What a relaunch calls when it is ready; start-up makes it restart the scripts. It holds for any
    /// manager.
    static void SetRelaunchCallback(engine::Action callback);

    /// Unloads every bundle with the objects loaded from it. A load in flight never finishes.
    void ShutDown();

    bool IsReady() const { return isReady_; }
    bool IsFailed() const { return errorCode_ != ErrorCode::NONE; }
    ErrorCode CurErrorCode() const { return errorCode_; }

    /// Null until the pre-processing has read them, and after it has failed.
    std::shared_ptr<engine::MainManifest> MainManifest() const { return mainManifest_; }
    std::shared_ptr<ResourceManifest> ResManifest() const { return resManifest_; }
    std::shared_ptr<ResourcePackages> ResPackages() const { return resPackages_; }

    /// Null unless the pre-processing is running.
    std::shared_ptr<PreprocessInformation> preprocessInformation() const { return progress_; }

    /// Records and logs a failure, after which loads are refused.
    void Error(ErrorCode code, const std::string& message = {});
    /// The same for the result of a copy, unless that is SUCCEED.
    void ErrorWriteFile(IOCode resultCode, const std::string& message = {});

    /// Reads the store's resource manifest afresh.
    std::optional<std::string> GetCurrentResVersion() const;

    /// As CompareContentVersions (ContentVersion.h).
    static int CompareVersion(const std::optional<std::string>& ver1, const std::optional<std::string>& ver2);

    // Loading. An asset goes by its project path in any case (engine::NameMap says which one a path means, in
    // these and in the look-ups), a scene by its level name. Unless the store is ready and sound, all three
    // give null. With the flag set, a load lets go of its bundles as soon as it has its result, which
    // survives; without it, they are held until UnloadAsset or UnloadScene.

    template <class T = engine::Asset>
    std::shared_ptr<T> LoadAsset(const std::string& asset, bool unload_assetbundle = true) {
        return engine::FirstOf<T>(LoadAllObjects(asset, unload_assetbundle));
    }

    /// Null when no bundle on the device holds it.
    std::shared_ptr<AssetLoadRequest> LoadAssetAsync(const std::string& asset, bool unloadAssetBundle = true);
    std::shared_ptr<SceneLoadRequest> LoadSceneAsync(const std::string& sceneName, engine::LoadSceneMode mode,
                                                     bool unloadAssetbundle = true);

    /// Gives back the bundles of one load. A bundle that closes takes the objects loaded from it along.
    void UnloadAsset(const std::string& asset);
    void UnloadScene(const std::string& sceneName);

    // These close bundles whoever holds them.

    void UnloadAssetBundle(const std::string& assetBundleName, bool unloadAllDependencies,
                           bool unloadAllLoadedObjects);
    void UnloadAssetBundleCache(bool unloadAllLoadedObjects);
    void UnloadAssetBundlePermanent(bool unloadAllLoadedObjects);
    void UnloadAllAssetBundle(bool unloadAllLoadedObjects);

    // Look-ups. An asset goes by its path as for the loads; a bundle by its name exactly as the manifests
    // spell it.

    /// Opens the bundle and leaves it open.
    std::optional<Names> FindAllAssetNames(const std::string& assetBundleName);
    std::optional<Names> FindAllAssetBundleNameByAsset(const std::string& asset) const;
    std::optional<std::string> FindAssetBundleNameByScene(const std::string& sceneName) const;
    std::optional<Names> FindAllAssetBundleFilesNameByPackage(const std::string& packageName) const;
    std::shared_ptr<engine::Bundle> FindLoadedAssetBundle(const std::string& assetBundleName) const;

    /// Whether the bundle, or one that holds the asset, is on the device.
    bool IsExist(const std::string& assetBundleName) const;
    bool IsAssetExist(const std::string& asset) const;
    /// Whether the manifest knows the scene; its bundle may still have to be downloaded.
    bool IsSceneExist(const std::string& sceneName) const;

    /// Direct and indirect ones.
    std::optional<Names> GetAllDependencies(const std::string& assetBundleName) const;
    bool HasDependencies(const std::string& assetBundleName) const;

private:
    /// The references that one load has taken. One to a bundle that has since been closed is void: it must
    /// not be charged to a later opening of the same file.
    using References = std::vector<std::pair<std::string, std::weak_ptr<engine::Bundle>>>;

    struct Cache {
        std::int32_t RefCount = 0;
        std::shared_ptr<engine::Bundle> RefAssetBundle;
    };

    /// The loads that are keeping one asset or scene.
    struct AssetDependCache {
        std::vector<References> loads;  ///< The latest last.
        /// The resource manifest that the latest went by. It tells what names mean the asset once a launch
        /// has brought another.
        std::shared_ptr<const ResourceManifest> manifest;
    };
    using Records = std::unordered_map<std::string, AssetDependCache>;

    struct AsyncOpen;

    void OnDestroy() override { ShutDown(); }

    // The pre-processing (Preprocessing.cpp) and the steps that write to the store (StoreUpdate.cpp).
    engine::FrameTask Preprocess();
    engine::FrameTask PrepareStore();
    engine::FrameTask InstallStore(bool keepPartialDownloads = false);
    engine::FrameTask UpdateStore();
    engine::FrameTask StagePackagedManifest(ResourceManifest& staged);
    engine::FrameTask PlanUpgrade(const ResourceManifest& installed, const ResourceManifest& staged,
                                  Names& copies, Names& deletions);
    engine::FrameTask CopyConfigFiles();
    engine::FrameTask LoadStore();
    engine::FrameTask StartCopyInitialFileToCache(std::string localName);
    engine::FrameTask StartCopyInitialFileToNative(std::string localName, bool required = true);
    engine::FrameTask CopyInitialFile(std::string localName, std::string dest, bool required);
    engine::FrameTask StartBatchCopyInitialFileToNative(Names files,
                                                        AssetBundleBatchCopy::ProgressCallback callback);
    AssetBundleBatchCopy::ProgressCallback CopyProgressCallback() const;

    // Opening and closing bundles (loading/OpenBundles.cpp). Whatever takes a reference adds it to `taken`.
    static std::string GetAssetBundlePath(const std::string& assetBundleName);
    std::shared_ptr<engine::Bundle> LoadAssetBundle(const std::string& assetBundleName, References& taken);
    engine::FrameTask LoadAssetBundleAsync(std::string assetBundleName, References& taken);
    void FinishAsyncOpen(const std::string& assetBundleName);
    void LoadDependenciesAssetBundle(const std::string& assetbundlename, References& taken);
    void SaveAssetBundle(const std::string& name, const std::shared_ptr<engine::Bundle>& bundle,
                         References& taken);
    void SaveAssetBundleToCache(const std::string& name, const std::shared_ptr<engine::Bundle>& bundle);
    void DisposeAssetBundleCache(const std::string& assetBundleName, bool unloadAllLoadedObjects);
    void DisposeAssetBundleCache(References& taken, bool unloadAllLoadedObjects);

    // Loading assets and scenes (loading/AssetLoading.cpp).
    bool CanLoad() const { return IsSupport && isReady_ && !IsFailed(); }
    bool CanLoadAssetBundleAndDependencies(const std::string& assetBundleName) const;
    /// The asset's path as the resource manifest stores it: what its bundle, the records and the loaders go
    /// by.
    std::optional<std::string> StoredAssetName(const std::string& asset) const;
    /// Whether the resource manifest holds several assets that the name could mean.
    bool IsAmbiguousAssetName(const std::string& asset) const;
    /// The one record of kept loads whose asset `asset` means in the manifest that its load went by.
    std::optional<std::string> RecordedAssetName(const std::string& asset) const;
    std::optional<std::string> ChooseAssetBundle(const std::string& asset) const;
    engine::AssetList LoadAllObjects(const std::string& asset, bool unloadAssetBundle);
    void SaveAssetDependency(Records& records, const std::string& name, References& taken);
    void DisposeAssetDependency(Records& records, const std::string& name);
    engine::FrameTask StartLoadAssetAsync(std::shared_ptr<AssetAsyncLoader> loader);
    engine::FrameTask StartLoadSceneAsync(std::shared_ptr<SceneAsyncLoader> loader);

    ErrorCode errorCode_ = ErrorCode::NONE;
    bool isReady_ = false;
    engine::Action onReady_;
    std::shared_ptr<PreprocessInformation> progress_;
    std::shared_ptr<engine::MainManifest> mainManifest_;
    std::shared_ptr<ResourceManifest> resManifest_;
    std::shared_ptr<ResourcePackages> resPackages_;

    std::unordered_map<std::string, std::shared_ptr<engine::Bundle>> permanentAssetBundles;
    std::unordered_map<std::string, Cache> cacheAssetBundles;
    /// Apart, so that a name of the one sort never gives back a load of the other.
    Records cacheAssetDepends;  ///< By the asset's path as the resource manifest stores it.
    Records cacheSceneDepends;  ///< By the level name, lower-cased.
    /// Each entry points into the frame task that is opening the bundle, which removes it however it ends.
    std::unordered_map<std::string, AsyncOpen*> asyncLoadingAssetbundle;
};

}  // namespace QXGAME::QXBoard
