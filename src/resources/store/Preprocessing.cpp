// One run of the pre-processing, from the launch to the ready callback.

#include <filesystem>

#include "platform/base/Log.h"
#include "resources/store/AssetBundleCommon.h"
#include "resources/store/PreprocessInformation.h"
#include "resources/store/ResourceManifest.h"

namespace QXGAME::QXBoard {

using engine::FrameTask;

FrameTask AssetBundleManager::Preprocess() {
    progress_ = std::make_shared<PreprocessInformation>();
    try {
        co_await PrepareStore();
        progress_->UpdateStatatus(PreprocessStatus::Load);
        if (!IsFailed())
            co_await LoadStore();
    } catch (const std::exception& error) {
        // Whoever waits for the store must hear of it, even when a file would not be deleted.
        ErrorWriteFile(IOCode::FAILED, error.what());
    }

    progress_->UpdateStatatus(PreprocessStatus::Dispose);
    if (IsFailed()) {
        UnloadAllAssetBundle(true);
        mainManifest_.reset();
        resManifest_.reset();
        resPackages_.reset();
    }
    std::error_code ignored;
    std::filesystem::remove_all(AssetBundleCommon::CACHE_PATH(), ignored);
    co_await engine::NextFrame();

    progress_->UpdateStatatus(IsFailed() ? PreprocessStatus::Failed : PreprocessStatus::Completed);
    Version = "";
    if (!IsFailed() && resManifest_)
        Version = resManifest_->Data.Version;
    isReady_ = true;
    if (onReady_)
        engine::RunLoggingErrors(onReady_);
    // If the callback has launched again, this run ends at the wait and leaves the new one's record alone.
    co_await engine::NextFrame();
    progress_.reset();
}

FrameTask AssetBundleManager::LoadStore() {
    mainManifest_ = AssetBundleCommon::LoadMainManifest();
    if (!mainManifest_) {
        Error(ErrorCode::LOAD_MAIN_MAINIFEST_FAILED, "Can't load MainManifest file!");
        co_return;
    }
    resManifest_ = AssetBundleCommon::LoadResourcesManifest();
    resPackages_ = AssetBundleCommon::LoadResourcePackages();

    Names startup;
    for (const auto& [name, bundle] : resManifest_->Data.AssetBundles) {
        if (bundle.IsStartupLoad && !HasDependencies(name))
            startup.push_back(name);
    }
    References permanent;
    for (std::size_t i = 0; i < startup.size(); ++i) {
        co_await LoadAssetBundleAsync(startup[i], permanent);
        progress_->UpdateProgress(i, startup.size());
    }
    progress_->UpdateProgress(1, 1);
}

}  // namespace QXGAME::QXBoard
