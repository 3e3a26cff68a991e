#pragma once

#include <memory>
#include <string>
#include <utility>

#include "platform/scene/AsyncOperation.h"
#include "resources/store/AssetBundleManager.h"

namespace QXGAME::QXBoard {

/// What the loads of an asset and of a scene share. Progress climbs by equal steps: one for each dependency,
/// one for the bundle and one for the content. A load that fails is done with its progress below 1.
class AssetBundleManager::AsyncLoader {
public:
    std::string AssetBundleName;
    bool UnloadAssetBundle;
    bool IsDone = false;
    bool IsStopped = false;  ///< Then it is never done.
    float Progress = 0;

protected:
    AsyncLoader(std::string bundle, bool unload)
        : AssetBundleName(std::move(bundle)), UnloadAssetBundle(unload) {}

    /// Opens the bundles and runs `loadContent`, which sets Progress to 1 if it gets anywhere. The references
    /// are then either recorded under `key` among the manager's `records` or given back, as they also are
    /// when the task is stopped.
    engine::FrameTask Run(engine::Ref<AssetBundleManager> mgr, Records AssetBundleManager::*records,
                          std::string key, engine::FrameTask loadContent);
};

class AssetBundleManager::AssetAsyncLoader final : public AsyncLoader {
public:
    std::string AssetName;  ///< As the manifest stores it: in lower case, unless an earlier packer wrote it.
    std::string OrignalAssetName;
    std::shared_ptr<engine::Asset> Asset;
    std::optional<engine::AssetList> AllAssets;

    AssetAsyncLoader(std::string bundle, std::string stored, std::string asset, bool unload)
        : AsyncLoader(std::move(bundle), unload),
          AssetName(std::move(stored)),
          OrignalAssetName(std::move(asset)) {}

    engine::FrameTask StartLoadAssetAsync(engine::Ref<AssetBundleManager> mgr);

private:
    engine::FrameTask LoadContent(engine::Ref<AssetBundleManager> mgr);
};

class AssetBundleManager::SceneAsyncLoader final : public AsyncLoader {
public:
    std::string SceneName;
    engine::LoadSceneMode LoadMode;

    SceneAsyncLoader(std::string bundle, std::string scene, engine::LoadSceneMode mode, bool unload)
        : AsyncLoader(std::move(bundle), unload), SceneName(std::move(scene)), LoadMode(mode) {}

    engine::FrameTask StartLoadSceneAsync(engine::Ref<AssetBundleManager> mgr);

private:
    engine::FrameTask LoadContent();
};

/// The caller's view of an asset that is being loaded. It is done in a later frame at the earliest, and never
/// if the manager shuts down or launches first.
class AssetBundleManager::AssetLoadRequest final : public engine::AsyncOperation {
public:
    explicit AssetLoadRequest(std::shared_ptr<const AssetAsyncLoader> loader) : loader_(std::move(loader)) {}

    bool IsDone() const override { return loader_->IsDone; }
    float Progress() const override { return loader_->Progress; }
    bool IsStopped() const { return loader_->IsStopped; }

    /// The main object, and all objects that the file gave.
    std::shared_ptr<engine::Asset> Asset() const { return loader_->Asset; }
    const std::optional<engine::AssetList>& AllAssets() const { return loader_->AllAssets; }

    const std::string& AssetName() const { return loader_->AssetName; }
    const std::string& OrignalAssetName() const { return loader_->OrignalAssetName; }
    const std::string& AssetBundleName() const { return loader_->AssetBundleName; }

private:
    std::shared_ptr<const AssetAsyncLoader> loader_;
};

/// The caller's view of a scene that is being loaded, from a bundle or from the built-in scenes.
class AssetBundleManager::SceneLoadRequest final : public engine::AsyncOperation {
public:
    explicit SceneLoadRequest(std::shared_ptr<const SceneAsyncLoader> loader) : loader_(std::move(loader)) {}
    explicit SceneLoadRequest(std::shared_ptr<const AsyncOperation> operation)
        : operation_(std::move(operation)) {}

    bool IsDone() const override { return loader_ ? loader_->IsDone : operation_ && operation_->IsDone(); }
    float Progress() const override {
        return loader_ ? loader_->Progress : operation_ ? operation_->Progress() : 0;
    }

    bool IsStopped() const { return loader_ && loader_->IsStopped; }

    /// Whether it is done with the scene in place, rather than given up.
    bool IsLoaded() const { return IsDone() && Progress() == 1; }

private:
    std::shared_ptr<const SceneAsyncLoader> loader_;
    std::shared_ptr<const AsyncOperation> operation_;
};

/// Unlike WaitUntilDone, this also ends when the manager has stopped the load.
template <class Request>
engine::FrameTask WaitUntilDoneOrStopped(std::shared_ptr<Request> request) {
    while (!request->IsDone() && !request->IsStopped())
        co_await engine::NextFrame();
}

}  // namespace QXGAME::QXBoard
