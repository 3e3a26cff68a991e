// The steps that bring the store up to the packaged copy. The process may die between any two writes, so
// every file appears whole or not at all, and the resource manifest, which carries the version, changes last:
// until then the next start sees the old version, or none, and does the same work again.
//
// That holds only while the package stays the same. An upgrade therefore leaves a mark that names its goal:
// if the next start brings another version, the installed manifests no longer describe the files beside them.
// An update from a resource server leaves such a mark too, and no start can finish it.

#include <filesystem>
#include <unordered_set>
#include <vector>

#include "platform/base/Errors.h"
#include "platform/base/Files.h"
#include "platform/base/ScopeExit.h"
#include "resources/store/AssetBundleCommon.h"
#include "resources/store/ContentVersion.h"
#include "resources/store/PreprocessInformation.h"
#include "resources/store/ResourceManifest.h"
#include "resources/store/ResourcePackages.h"
#include "resources/store/StreamingAssetsCopy.h"
#include "resources/store/UpgradeMark.h"

namespace QXGAME::QXBoard {

using engine::FrameTask;

namespace {

namespace fs = std::filesystem;
using Store = AssetBundleCommon;

bool IsInstalled() {
    return engine::FileExists(Store::GetFileFullName(Store::RESOURCES_MANIFEST_FILE_NAME)) &&
           Store::LoadMainManifest();
}

bool IsPackageListDamaged() {
    const std::string path = Store::GetFileFullName(Store::RESOURCES_PACKAGE_FILE_NAME);
    try {
        return engine::FileExists(path) && !ResourcePackages().Load(path);
    } catch (const engine::Error&) {
        return true;
    }
}

/// Housekeeping only: what cannot be listed or deleted is no reason to fail.
void DeleteUnfinishedFiles() {
    std::error_code error, ignored;
    for (fs::recursive_directory_iterator entry(Store::PATH(), error); !error && entry != end(entry);
         entry.increment(error)) {
        if (entry->path().native().ends_with(engine::kUnfinishedFileSuffix) && !entry->is_directory(ignored))
            fs::remove(entry->path(), ignored);
    }
}

/// Deletes all but the downloads under way, which a later update may continue. Throws what it cannot delete.
void DeleteAllButPartialDownloads() {
    std::vector<fs::path> doomed;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(Store::PATH())) {
        if (!entry.is_directory() && !entry.path().native().ends_with(Store::kPartialDownloadSuffix))
            doomed.push_back(entry.path());
    }
    for (const fs::path& file : doomed)
        fs::remove(file);
}

}  // namespace

FrameTask AssetBundleManager::PrepareStore() {
    if (IsInstalled()) {
        progress_->UpdateStatatus(PreprocessStatus::Update);
        co_await UpdateStore();
    } else {
        progress_->UpdateStatatus(PreprocessStatus::Install);
        co_await InstallStore();
    }
    if (!IsFailed() && progress_->NeedCopyAllConfig)
        co_await CopyConfigFiles();
    if (!IsFailed())
        UpgradeMark::Remove();
}

FrameTask AssetBundleManager::InstallStore(bool keepPartialDownloads) {
    if (keepPartialDownloads)
        DeleteAllButPartialDownloads();
    else
        fs::remove_all(Store::PATH());
    ResourceManifest staged;
    co_await StagePackagedManifest(staged);
    if (IsFailed())
        co_return;
    co_await StartBatchCopyInitialFileToNative(staged.NativeBundles(), CopyProgressCallback());
    progress_->NeedCopyAllConfig = !IsFailed();
}

FrameTask AssetBundleManager::UpdateStore() {
    DeleteUnfinishedFiles();
    const auto installed = Store::LoadResourcesManifest();
    ResourceManifest staged;
    co_await StagePackagedManifest(staged);
    if (IsFailed())
        co_return;

    if (UpgradeMark::IsAbandoned(*installed, staged)) {
        // First, so that a half-deleted store never counts as installed.
        fs::remove(Store::GetFileFullName(Store::RESOURCES_MANIFEST_FILE_NAME));
        progress_->UpdateStatatus(PreprocessStatus::Install);
        co_await InstallStore(true);
        co_return;
    }

    Names copies, deletions;
    const int order = CompareVersion(installed->Data.Version, staged.Data.Version);
    if (order < 0) {
        co_await PlanUpgrade(*installed, staged, copies, deletions);
    } else if (order == 0) {
        Store::CompareAndCalcRecoverFiles(copies, installed.get());
        if (IsPackageListDamaged())
            co_await StartCopyInitialFileToNative(Store::RESOURCES_PACKAGE_FILE_NAME, false);
    }

    for (std::size_t i = 0; i < deletions.size(); ++i) {
        fs::remove(Store::GetFileFullName(deletions[i]));
        co_await engine::NextFrame();
        progress_->UpdateProgress(i + 1, deletions.size() + copies.size());
    }
    if (!copies.empty())
        co_await StartBatchCopyInitialFileToNative(copies, CopyProgressCallback());
}

FrameTask AssetBundleManager::StagePackagedManifest(ResourceManifest& staged) {
    co_await StartCopyInitialFileToCache(Store::RESOURCES_MANIFEST_FILE_NAME);
    if (IsFailed())
        co_return;
    try {
        staged.Load(Store::GetCacheFileFullName(Store::RESOURCES_MANIFEST_FILE_NAME));
        CheckContentVersion(staged.Data.Version);
    } catch (const engine::Error& error) {
        Error(ErrorCode::LOAD_RESOURCE_MAINIFEST_FAILED,
              std::string("Can't load the packaged ResourcesManifest.cfg: ") + error.what());
    }
}

FrameTask AssetBundleManager::PlanUpgrade(const ResourceManifest& installed, const ResourceManifest& staged,
                                          Names& copies, Names& deletions) {
    const auto installedMain = Store::LoadMainManifest();
    co_await StartCopyInitialFileToCache(Store::MAIN_MANIFEST_FILE_NAME);
    if (IsFailed())
        co_return;
    const auto stagedMain =
        Store::LoadMainManifestByPath(Store::GetCacheFileFullName(Store::MAIN_MANIFEST_FILE_NAME));
    if (!stagedMain) {
        Error(ErrorCode::LOAD_MAIN_MAINIFEST_FAILED, "Can't load MainManifest cache file!");
        co_return;
    }
    ErrorWriteFile(UpgradeMark::MarkPackagedUpgrade(staged.Data.Version));
    if (IsFailed())
        co_return;
    Store::CompareAndCalcDifferenceFiles(copies, deletions, installedMain.get(), stagedMain.get(), installed,
                                         &staged, Store::CompareMode::OnlyInitial);

    // The comparison passes over native bundles whose files have gone missing.
    Store::CompareAndCalcRecoverFiles(copies, &staged);
    std::unordered_set<std::string> seen;
    std::erase_if(copies, [&](const std::string& name) { return !seen.insert(name).second; });
    progress_->NeedCopyAllConfig = true;
}

FrameTask AssetBundleManager::CopyConfigFiles() {
    for (const std::size_t index : Store::kConfigCommitOrder) {
        co_await StartCopyInitialFileToNative(Store::CONFIG_NAMES[index],
                                              Store::CONFIG_REQUIRE_CONDITIONS[index]);
        if (IsFailed()) {
            // Without them the next start installs afresh, rather than trust files of two versions.
            std::error_code ignored;
            for (const char* name : Store::CONFIG_NAMES)
                fs::remove(Store::GetFileFullName(name), ignored);
            break;
        }
    }
}

FrameTask AssetBundleManager::StartCopyInitialFileToCache(std::string localName) {
    return CopyInitialFile(localName, Store::GetCacheFileFullName(localName), true);
}

FrameTask AssetBundleManager::StartCopyInitialFileToNative(std::string localName, bool required) {
    return CopyInitialFile(localName, Store::GetFileFullName(localName), required);
}

FrameTask AssetBundleManager::CopyInitialFile(std::string localName, std::string dest, bool required) {
    StreamingAssetsCopy copy;
    co_await copy.Copy(Store::GetInitialFileFullName(localName), dest);
    if (required)
        ErrorWriteFile(copy.ResultCode, copy.Error ? localName + ", " + *copy.Error : localName);
}

FrameTask AssetBundleManager::StartBatchCopyInitialFileToNative(
    Names files, AssetBundleBatchCopy::ProgressCallback callback) {
    const auto batch = AssetBundleBatchCopy::Create();
    const engine::ScopeExit destroy([batch] { AssetBundleBatchCopy::Destroy(batch); });
    co_await batch->StartBatchCopy(std::move(files), std::move(callback));
    ErrorWriteFile(batch->ResultCode);
}

AssetBundleBatchCopy::ProgressCallback AssetBundleManager::CopyProgressCallback() const {
    return [progress = progress_](const AssetBundleBatchCopy& batch) {
        progress->UpdateProgress(batch.Progress, batch.Total);
    };
}

}  // namespace QXGAME::QXBoard
