// The six stages of an update.

#include <algorithm>
#include <filesystem>

#include "core/files/FileTools.h"
#include "platform/assets/MainManifest.h"
#include "resources/download/AssetBundleDownloader.h"
#include "resources/download/DownloadCache.h"
#include "resources/download/DownloadInfo.h"
#include "resources/download/FileDownloader.h"
#include "resources/download/Updater.h"
#include "resources/download/UrlVerifier.h"
#include "resources/store/AssetBundleCommon.h"
#include "resources/store/ResourceManifest.h"
#include "resources/store/UpgradeMark.h"

namespace QXGAME::QXBoard {

using engine::FrameTask;
using engine::NextFrame;

namespace {

namespace fs = std::filesystem;
using Store = AssetBundleCommon;

constexpr std::size_t kConfigCount = Store::CONFIG_NAMES.size();

// A start that gives up an unfinished update spares the files that the downloads have begun.
static_assert(std::string_view(DownloadInfo::TEMP_EXTENSION_NAME) == Store::kPartialDownloadSuffix);

FrameTask WaitForStore() {
    while (!AssetBundleManager::Instance()->IsReady())
        co_await NextFrame();
}

}  // namespace

FrameTask Updater::MakeInit() {
    co_await UpdateCompleteValue(0, 1);
    std::error_code error;
    fs::create_directories(Store::UPDATER_CACHE_PATH(), error);
    // The package list is installed if it is there, so the one of an earlier run must go.
    if (!error)
        fs::remove(Store::GetUpdaterCacheFileFullName(Store::RESOURCES_PACKAGE_FILE_NAME), error);
    if (error)
        ErrorWriteFile(IOCode::FAILED, Store::UPDATER_CACHE_PATH() + ", " + error.message());
    co_await UpdateCompleteValue(1, 1);
    co_await NextFrame();
}

FrameTask Updater::MakeVerify() {
    co_await UpdateCompleteValue(0, 1);
    Names folders;
    for (const std::string& url : *downloadUrls)
        folders.push_back(Store::CalcAssetBundleDownloadUrl(url));
    verifier = std::make_shared<UrlVerifier>(std::move(folders));
    verifier->Start();
    co_await engine::WaitUntilDone(verifier);
    currentUrl = std::exchange(verifier, nullptr)->Url();
    if (!currentUrl)
        Error(ErrorCode::INVALID_URL, "Can't find valid Resources URL");
    co_await UpdateCompleteValue(1, 1);
    co_await NextFrame();
}

FrameTask Updater::MakeConfig() {
    for (std::size_t i = 0; i < kConfigCount; ++i) {
        const std::string name = Store::CONFIG_NAMES[i];
        fileDownloader = std::make_shared<FileDownloader>(*currentUrl, Store::UPDATER_CACHE_PATH(), name);
        fileDownloader->Start();
        co_await engine::WaitUntilDone(fileDownloader);

        const auto file = std::exchange(fileDownloader, nullptr);
        if (!Store::CONFIG_REQUIRE_CONDITIONS[i]) {
            if (file->CurErrorCode() == HttpDownloader::ErrorCode::MEMORY_NOT_ENOUGH)
                Error(ErrorCode::MEMORY_NOT_ENOUGH);
        } else if (file->IsFailed()) {
            Error(ErrorCode::DOWNLOAD_RULE_FAILED, name + " download failed!");
        }
        if (IsFailed())
            co_return;
        co_await UpdateCompleteValue(i + 1, kConfigCount);
    }
    co_await NextFrame();
}

FrameTask Updater::MakeUpdate() {
    co_await UpdateCompleteValue(0, 1);
    co_await WaitForStore();
    const auto store = AssetBundleManager::Instance();
    if (store->IsFailed() || !store->ResManifest()) {
        Error(store->IsFailed() ? store->CurErrorCode() : ErrorCode::LOAD_RESOURCE_MAINIFEST_FAILED);
        co_return;
    }
    const auto newResources = Store::LoadResourcesManifestByPath(
        Store::GetUpdaterCacheFileFullName(Store::RESOURCES_MANIFEST_FILE_NAME));
    const auto newMain =
        Store::LoadMainManifestByPath(Store::GetUpdaterCacheFileFullName(Store::MAIN_MANIFEST_FILE_NAME));
    if (!newMain) {
        Error(ErrorCode::LOAD_MAIN_MAINIFEST_FAILED, "Can't find new version MainManifest!");
    } else if (newResources->Data.AssetBundles.empty()) {
        Error(ErrorCode::LOAD_RESOURCE_MAINIFEST_FAILED, "Can't load new verion ResourcesManifest!");
    } else {
        Names fetches, deletions;
        Store::CompareAndCalcDifferenceFiles(fetches, deletions, store->MainManifest().get(), newMain.get(),
                                             *store->ResManifest(), newResources.get(),
                                             Store::CompareMode::All);
        co_await ApplyChanges(fetches, deletions, newMain, newResources);
    }
}

FrameTask Updater::ApplyChanges(Names fetches, Names deletions,
                                std::shared_ptr<const engine::MainManifest> newMain,
                                std::shared_ptr<const ResourceManifest> newResources) {
    const std::size_t total = 2 * fetches.size();
    std::size_t count = 0;

    // From here on the store is of two versions until its configuration files have been replaced, and a
    // start that finds it so goes back to the packaged copy.
    ErrorWriteFile(UpgradeMark::MarkServerUpdate(newResources->Data.Version, *currentUrl));
    if (IsFailed())
        co_return;

    DownloadCache cache;
    cache.Load(Store::DOWNLOADCACHE_FILE_PATH());
    for (const auto& [name, entry] : cache.Data.AssetBundles) {
        const std::string wanted = newMain->Hash(name);
        if (wanted.empty() || !Store::IsBundleInStore(name))
            continue;
        if (entry.Hash == wanted) {
            std::erase(fetches, name);
            co_await UpdateCompleteValue(++count, total);
            co_await NextFrame();
        } else if (std::ranges::count(fetches, name) == 0) {
            // The manifests agree on it, but an unfinished update to a third version has replaced the file.
            fetches.push_back(name);
        }
    }
    for (const std::string& name : deletions) {
        if (FileTools::DeleteFiles(Store::PATH(), name)) {
            co_await UpdateCompleteValue(++count, total);
            co_await NextFrame();
        }
    }

    abDownloader = std::make_shared<AssetBundleDownloader>(
        *currentUrl, AssetBundleDownloader::CONCURRENCE_DOWNLOAD_NUMBER);
    abDownloader->StartDownload(Store::PATH(), fetches, newResources, newMain);
    for (;;) {
        const bool done = abDownloader->IsDone();
        co_await UpdateCompleteValue(count + abDownloader->CompleteCount(), total);
        if (done)
            break;
        co_await NextFrame();
    }
    if (abDownloader->IsFailed())
        Error(abDownloader->CurErrorCode());
}

FrameTask Updater::MakeCopy() {
    // All reports come first, so that no listener can stop the run between two of the files.
    for (std::size_t i = 0; i < kConfigCount; ++i)
        co_await UpdateCompleteValue(i, kConfigCount);
    CommitConfigFiles();
}

void Updater::CommitConfigFiles() {
    for (const std::size_t index : Store::kConfigCommitOrder) {
        const std::string name = Store::CONFIG_NAMES[index];
        // An optional file that did not arrive, however it failed, leaves none: the old one would describe
        // the old bundles.
        if (!Store::CONFIG_REQUIRE_CONDITIONS[index])
            FileTools::DeleteFiles(Store::PATH(), name);
        std::error_code error;
        fs::rename(Store::GetUpdaterCacheFileFullName(name), Store::GetFileFullName(name), error);
        if (error && Store::CONFIG_REQUIRE_CONDITIONS[index]) {
            ErrorWriteFile(IOCode::FAILED, name + ", " + error.message());
            // Without them the next start installs afresh, rather than trust files of two versions.
            for (const char* config : Store::CONFIG_NAMES)
                FileTools::DeleteFiles(Store::PATH(), config);
            return;
        }
    }
    UpgradeMark::EndServerUpdate(true);
}

FrameTask Updater::MakeDispose() {
    co_await UpdateCompleteValue(0, 1);
    if (IsFailed()) {
        SaveDownloadCacheData();
    } else {
        std::error_code ignored;
        fs::remove_all(Store::UPDATER_CACHE_PATH(), ignored);
        co_await WaitForStore();  // It refuses to relaunch while someone else has it relaunching.
        AssetBundleManager::Instance()->Relaunch();
        co_await WaitForStore();
        if (const auto store = AssetBundleManager::Instance(); store->IsFailed())
            Error(store->CurErrorCode());
    }
    co_await UpdateCompleteValue(1, 1);
    co_await NextFrame();
}

}  // namespace QXGAME::QXBoard
