#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "resources/store/UpdateConst.h"

namespace engine {
class MainManifest;
}

namespace QXGAME::QXBoard {

class HttpDownloader;
class ResourceManifest;

/// Fetches a list of bundles into a folder, several at a time, and unpacks the compressed ones. A transfer
/// stops as soon as its file passes the size that the resource manifest gives what travels (`Size`, or
/// `CompressSize` for an archive), and unpacking as soon as its output passes `Size`. A bundle takes its
/// place in the folder only with the bytes whose MD5 the main manifest gives it; other bytes, or more of
/// them, are a failed download, and are deleted rather than kept to be continued. The first failure stops the
/// other transfers, and its code stands.
///
/// One thread starts and stops it; any may poll it. Make it with make_shared: a run keeps it alive.
class AssetBundleDownloader : public std::enable_shared_from_this<AssetBundleDownloader> {
public:
    using ErrorCode = UpdateConst::ErrorCode;
    using Names = std::vector<std::string>;

    static constexpr int CONCURRENCE_DOWNLOAD_NUMBER = 2;

    /// `url` is the server's folder of bundles. The number also becomes the process's limit of streamed
    /// connections per host.
    AssetBundleDownloader(std::string url, int concurrence_download_number);

    /// Aborts an earlier run and fetches the names, the last first. `mainManifest` is of the version that the
    /// bundles are to be of. Without both manifests, or with a name that the resource manifest does not know,
    /// that no bundle may bear or whose bytes the main manifest does not name, the run fails before any
    /// request and the result is false.
    bool StartDownload(const std::string& root, const Names& assetBundles,
                       const std::shared_ptr<const ResourceManifest>& resourcesManifest,
                       const std::shared_ptr<const engine::MainManifest>& mainManifest);
    bool StartDownload(const std::string& root, const std::string& assetbundleName,
                       const std::shared_ptr<const ResourceManifest>& resourcesManifest,
                       const std::shared_ptr<const engine::MainManifest>& mainManifest);

    /// Both fail an unfinished run. They wait for a bundle that is being checked or unpacked.
    void Cancel();
    void Abort();

    const std::string& Url() const { return url_; }
    const std::string& Root() const { return root_; }

    /// Once it is true, the lists are final and no transfer touches a file.
    bool IsDone() const { return isDone_; }
    bool IsFailed() const { return errorCode_ != ErrorCode::NONE; }
    ErrorCode CurErrorCode() const { return errorCode_; }

    /// In bytes as they travel. What was kept from an earlier run counts only towards the total.
    std::int64_t CompletedSize() const { return completedSize_; }
    std::int64_t TotalSize() const { return totalSize_; }

    Names UncompleteDownloadList() const { return Copy(uncomplete_); }
    Names DownloadingList() const { return Copy(downloading_); }
    Names CompleteDownloadList() const { return Copy(complete_); }
    Names FailedDownloadList() const { return Copy(failed_); }
    std::size_t CompleteCount() const;

private:
    Names Copy(const Names& list) const;
    void Stop(void (HttpDownloader::*stop)());

    // These are called without objLock.
    void Download(HttpDownloader& downloader, const std::string& assetbundlename);
    void DownloadNotify(HttpDownloader& downloader, const std::string& name, std::int64_t size);
    void DownloadSucceed(HttpDownloader& downloader, const std::string& name);
    void DownloadError(const std::string& name, ErrorCode code);
    ErrorCode Unpack(HttpDownloader& downloader, const std::string& name);
    bool UnpackWithinSize(const std::string& archive, const std::string& name,
                          const std::string& unpacked) const;
    bool IsAsPublished(const std::string& name, const std::string& file) const;

    // These are called with it.
    bool TakeNames(const Names& assetBundles);
    std::string GetImcomplete();
    void Error(ErrorCode code, const std::string& message = {});
    void EndIfIdle();

    const std::string url_;
    const int slots_;
    std::atomic<bool> isDone_ = false;
    std::atomic<ErrorCode> errorCode_ = ErrorCode::NONE;
    std::atomic<std::int64_t> completedSize_ = 0;
    std::atomic<std::int64_t> totalSize_ = 0;

    // These change only between runs.
    std::string root_;
    std::shared_ptr<const ResourceManifest> resourceManifest;
    std::shared_ptr<const engine::MainManifest> mainManifest_;

    // Guards the rest. A transfer reports under its own lock and then takes this one, so no transfer is ever
    // called with this one held, nor from the report of another.
    mutable std::mutex objLock;
    Names uncomplete_, downloading_, complete_, failed_;
    std::vector<std::shared_ptr<HttpDownloader>> downloads;
    bool stopping_ = false;
};

}  // namespace QXGAME::QXBoard
