/*
 * Runs a package download as a chain of coroutines that report progress as they go. Downloading
 * first has StartVerifyUrl find an address that answers, then StartDownloadPackage fetch from it
 * the bundles that the store lacks. The stages do not throw for a failure but record it through
 * Error, and Downloading tests IsFailed to choose the next step and the final status. The members
 * verifier and assetBundleDownloader are set only while their work is in progress, which is how
 * StopTransfers knows what there is to end.
 */
#include "resources/download/PackageDownloader.h"

#include "resources/download/AssetBundleDownloader.h"
#include "resources/download/UrlVerifier.h"
#include "resources/store/AssetBundleCommon.h"
#include "resources/store/ErrorText.h"

namespace QXGAME::QXBoard {

using engine::FrameTask;
using Names = std::vector<std::string>;

void PackageDownloader::Reset() {
    ResetResult();
    status_ = Status::None;
    currentValue_ = 0;
    totalValue_ = 0;
    curUrl = "";
}

bool PackageDownloader::StartDownload(SharedList urls, SharedList packageNames) {
    // None admits the first run and one that follows a Reset.
    if (!IsStoreReady() || !(IsDone() || status_ == Status::None))
        return false;
    StopTransfers(Status::Abort);  // Of a run that was reset.
    Reset();
    // A null list becomes an empty one, because StartVerifyUrl dereferences it. packageNames may
    // stay null, which StartDownloadPackage tests for.
    this->urls = urls ? std::move(urls) : std::make_shared<Names>();
    this->packageNames = std::move(packageNames);
    StartRun(Downloading());
    return true;
}

FrameTask PackageDownloader::Downloading() {
    co_await UpdateStatus(Status::VerifyUrl);
    co_await StartVerifyUrl();
    co_await UpdateStatus(Status::Download);
    if (!IsFailed())
        co_await StartDownloadPackage();
    co_await UpdateStatus(IsFailed() ? Status::Failed : Status::Completed);
    Done();
}

FrameTask PackageDownloader::StartVerifyUrl() {
    co_await UpdateCompleteValue(0, 1);
    for (std::string& url : *urls)
        url = AssetBundleCommon::CalcAssetBundleDownloadUrl(url);
    verifier = std::make_shared<UrlVerifier>(*urls);
    verifier->Start();
    co_await engine::WaitUntilDone(verifier);
    // Taking the result empties the member, so a later StopTransfers finds no finished probe to
    // abort.
    curUrl = std::exchange(verifier, nullptr)->Url();
    if (curUrl)
        co_await UpdateCompleteValue(1);
    else
        Error(ErrorCode::INVALID_URL);
}

FrameTask PackageDownloader::StartDownloadPackage() {
    co_await UpdateCompleteValue(0, 0);
    if (!packageNames) {
        Error(ErrorCode::INVALID_PACKAGE_NAME);
        co_return;
    }
    Names bundles = FindBundles();
    if (bundles.empty())
        Error(ErrorCode::NO_ASSET_BUNDLE);
    // An empty list from FindBundles also passes through here and leaves at the return below, with
    // NO_ASSET_BUNDLE set. If the store has every bundle, the same return is taken without an
    // error and the run completes without a transfer.
    std::erase_if(bundles, AssetBundleCommon::IsBundleInStore);
    if (bundles.empty())
        co_return;

    assetBundleDownloader =
        std::make_shared<AssetBundleDownloader>(*curUrl, AssetBundleDownloader::CONCURRENCE_DOWNLOAD_NUMBER);
    const auto store = AssetBundleManager::Instance();
    assetBundleDownloader->StartDownload(AssetBundleCommon::PATH(), bundles, store->ResManifest(),
                                         store->MainManifest());
    while (!assetBundleDownloader->IsDone()) {
        co_await UpdateCompleteValue(static_cast<float>(assetBundleDownloader->CompletedSize()),
                                     static_cast<float>(assetBundleDownloader->TotalSize()));
        co_await engine::NextFrame();
    }
    // The temporary pointer keeps the downloader alive until its code has been read.
    const ErrorCode result = std::exchange(assetBundleDownloader, nullptr)->CurErrorCode();
    if (result != ErrorCode::NONE)
        Error(result);
    else
        co_await engine::NextFrame();
}

/// With repeats, which the bundle downloader drops.
Names PackageDownloader::FindBundles() const {
    const auto store = AssetBundleManager::Instance();
    Names bundles;
    for (const std::string& name : *packageNames) {
        // A name is tried as a package first, and as a scene only if that finds nothing. One that
        // is neither is skipped silently, so NO_ASSET_BUNDLE arises only when no name at all
        // yields a bundle.
        if (const auto ofPackage = store->FindAllAssetBundleFilesNameByPackage(name))
            bundles.insert(bundles.end(), ofPackage->begin(), ofPackage->end());
        else if (const auto ofScene = store->FindAssetBundleNameByScene(name))
            bundles.push_back(*ofScene);
    }
    return bundles;
}

FrameTask PackageDownloader::UpdateStatus(Status status) {
    // Stored before Announce is called, so that a listener reads the new status.
    status_ = status;
    return Announce();
}

FrameTask PackageDownloader::UpdateCompleteValue(float current) {
    // Keeps the total of the last report: after (0, 1), a call with 1 reports 1 of 1.
    return UpdateCompleteValue(current, totalValue_);
}

FrameTask PackageDownloader::UpdateCompleteValue(float current, float total) {
    currentValue_ = current;
    totalValue_ = total;
    return Announce();
}

void PackageDownloader::Error(ErrorCode code, const std::string& message) {
    SetErrorCode(code);
    engine::LogError(ErrorText(code, " - ", message));
}

void PackageDownloader::Stop(Status status) {
    StopRun([&] {
        // The transfers end first, so that a listener told of the stop finds none of them running.
        StopTransfers(status);
        status_ = status;
        OnUpdateEvent();
    });
}

void PackageDownloader::StopTransfers(Status status) {
    // Each pointer leaves its member before the call, so that a call that leads back here does not
    // stop the same transfer twice. The probe is aborted in either case; only the bundle transfers
    // distinguish Cancel from Abort.
    if (const auto probe = std::exchange(verifier, nullptr))
        probe->Abort();
    if (const auto bundles = std::exchange(assetBundleDownloader, nullptr))
        status == Status::Cancel ? bundles->Cancel() : bundles->Abort();
}

}  // namespace QXGAME::QXBoard
