#pragma once

#include <cstdint>
#include <optional>

#include "resources/download/DownloadRunner.h"

namespace QXGAME::QXBoard {

class AssetBundleDownloader;
class UrlVerifier;

/// Brings the bundles of named packages, or of scenes, from a resource server into the device store, unless
/// they are there already. Their dependencies are not added. Destroying it ends its transfers silently.
class PackageDownloader final : public DownloadRunner<PackageDownloader> {
public:
    enum class Status : std::int32_t { None, VerifyUrl, Download, Cancel, Abort, Completed, Failed };

    void Reset();

    /// False while the store is not ready or a run is in progress. `urls` are base addresses, of which the
    /// first that answers is used; the run rewrites each, in the caller's list, to its folder of bundles.
    bool StartDownload(SharedList urls, SharedList packageNames);

    void CancelDownload() { Stop(Status::Cancel); }
    void AbortDownload() { Stop(Status::Abort); }

    Status CurStatus() const { return status_; }

    /// The progress within the status: of 1 while probing, in bytes while fetching.
    float CurrentValue() const { return currentValue_; }
    float TotalValue() const { return totalValue_; }

private:
    void Awake() override { Reset(); }
    void OnDestroy() override { StopTransfers(Status::Abort); }

    engine::FrameTask Downloading();
    engine::FrameTask StartVerifyUrl();
    engine::FrameTask StartDownloadPackage();
    std::vector<std::string> FindBundles() const;

    engine::FrameTask UpdateStatus(Status status);
    engine::FrameTask UpdateCompleteValue(float current);
    engine::FrameTask UpdateCompleteValue(float current, float total);
    void Error(ErrorCode code, const std::string& message = {});
    void Stop(Status status);
    void StopTransfers(Status status);

    Status status_ = Status::None;
    float currentValue_ = 0;
    float totalValue_ = 0;
    SharedList urls;
    std::optional<std::string> curUrl;
    SharedList packageNames;
    std::shared_ptr<UrlVerifier> verifier;
    std::shared_ptr<AssetBundleDownloader> assetBundleDownloader;
};

}  // namespace QXGAME::QXBoard
