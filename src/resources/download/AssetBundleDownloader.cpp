#include "resources/download/AssetBundleDownloader.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <limits>
#include <unordered_set>
#include <utility>

#include <fmt/core.h>

#include "core/crypto/EncryptMD5Tools.h"
#include "core/files/CompressTools.h"
#include "core/files/FileTools.h"
#include "platform/assets/MainManifest.h"
#include "platform/base/Files.h"
#include "platform/base/Log.h"
#include "platform/base/Strings.h"
#include "platform/web/HostConnection.h"
#include "platform/web/TransferPool.h"
#include "resources/download/HttpDownloader.h"
#include "resources/store/AssetBundleCommon.h"
#include "resources/store/ErrorText.h"
#include "resources/store/ResourceManifest.h"

namespace QXGAME::QXBoard {
namespace {

/// What the resource manifest gives the file that travels for the bundle, which the MD5 chain vouches for.
std::int64_t TravellingSize(const ResourceManifestData::AssetBundle& bundle) {
    return bundle.IsCompress ? bundle.CompressSize : bundle.Size;
}

/// Whether the file that travels for a bundle may reach that size. Says why not in the log.
bool IsWithinSize(const std::string& file, std::int64_t size, std::int64_t reached) {
    if (reached <= size)
        return true;
    engine::LogError(fmt::format(
        "AssetBundleDownloader - {} arrives with more than the {} bytes that the resource manifest gives it",
        file, size));
    return false;
}

}  // namespace

AssetBundleDownloader::AssetBundleDownloader(std::string url, int concurrence_download_number)
    : url_(std::move(url)), slots_(std::max(concurrence_download_number, 1)) {
    engine::HostConnection::SetLimitPerHost(slots_);
}

bool AssetBundleDownloader::StartDownload(const std::string& root, const std::string& assetbundleName,
                                          const std::shared_ptr<const ResourceManifest>& resourcesManifest,
                                          const std::shared_ptr<const engine::MainManifest>& mainManifest) {
    return StartDownload(root, Names{assetbundleName}, resourcesManifest, mainManifest);
}

bool AssetBundleDownloader::StartDownload(const std::string& root, const Names& assetBundles,
                                          const std::shared_ptr<const ResourceManifest>& resourcesManifest,
                                          const std::shared_ptr<const engine::MainManifest>& mainManifest) {
    Abort();
    std::unique_lock lock(objLock);
    const bool hasManifests = resourcesManifest && mainManifest;
    if (!hasManifests) {
        errorCode_ = ErrorCode::NONE;
        Error(ErrorCode::PARAMETER_ERROR);
    }
    if (!hasManifests || assetBundles.empty()) {
        isDone_ = true;
        return hasManifests;
    }

    isDone_ = false;
    errorCode_ = ErrorCode::NONE;
    stopping_ = false;
    root_ = root;
    resourceManifest = resourcesManifest;
    mainManifest_ = mainManifest;
    if (!TakeNames(assetBundles)) {
        isDone_ = true;
        return false;
    }
    while (std::ssize(downloads) < slots_ && !GetImcomplete().empty())
        downloads.push_back(std::make_shared<HttpDownloader>(url_));
    const Names first = downloading_;
    lock.unlock();

    for (std::size_t i = 0; i < first.size(); ++i)
        Download(*downloads[i], first[i]);
    // A failure this early may have tried to stop a transfer that had not begun.
    if (IsFailed())
        Abort();
    return true;
}

bool AssetBundleDownloader::TakeNames(const Names& assetBundles) {
    uncomplete_.clear();
    complete_.clear();
    failed_.clear();
    completedSize_ = 0;
    totalSize_ = 0;
    std::unordered_set<std::string_view> seen;  // Two transfers must not share a file.
    for (const std::string& name : assetBundles) {
        const auto* bundle = resourceManifest->Find(name);
        const bool known = bundle && AssetBundleCommon::IsValidBundleName(name);
        // Bytes that could not be checked could not be trusted either.
        const bool checkable = known && !mainManifest_->Hash(name).empty();
        if (!known)
            engine::LogWarning("AssetBundleDownloader.Download - AssetBundleName is invalid.");
        else if (!checkable)
            engine::LogWarning("AssetBundleDownloader.Download - the main manifest gives no MD5 for " + name);
        if (!checkable) {
            failed_.push_back(name);
            Error(ErrorCode::DOWNLOAD_FAILED, name);
        } else if (seen.insert(name).second) {
            uncomplete_.push_back(name);
            totalSize_ += std::clamp<std::int64_t>(TravellingSize(*bundle), 0,
                                                   std::numeric_limits<std::int64_t>::max() - totalSize_);
        }
    }
    return failed_.empty();
}

void AssetBundleDownloader::Cancel() {
    Stop(&HttpDownloader::Cancel);
}

void AssetBundleDownloader::Abort() {
    Stop(&HttpDownloader::Abort);
}

void AssetBundleDownloader::Stop(void (HttpDownloader::*stop)()) {
    std::unique_lock lock(objLock);
    stopping_ = true;
    const auto stopped = std::exchange(downloads, {});
    lock.unlock();
    for (const auto& downloader : stopped)
        (*downloader.*stop)();
}

std::size_t AssetBundleDownloader::CompleteCount() const {
    const std::lock_guard lock(objLock);
    return complete_.size();
}

AssetBundleDownloader::Names AssetBundleDownloader::Copy(const Names& list) const {
    const std::lock_guard lock(objLock);
    return list;
}

/// Moves the next name to the running ones. Empty when nothing more is to start.
std::string AssetBundleDownloader::GetImcomplete() {
    if (stopping_ || uncomplete_.empty())
        return {};
    downloading_.push_back(std::move(uncomplete_.back()));
    uncomplete_.pop_back();
    return downloading_.back();
}

void AssetBundleDownloader::Download(HttpDownloader& downloader, const std::string& assetbundlename) {
    const auto self = shared_from_this();
    const std::string& name = assetbundlename;
    const auto& bundle = *resourceManifest->Find(name);
    const std::string file = bundle.IsCompress ? CompressTools::GetCompressFileName(name) : name;
    // The archive's bytes are checked once they are unpacked.
    HttpDownloader::CheckCallback check = nullptr;
    if (!bundle.IsCompress)
        check = [self, name](const std::string& data) { return self->IsAsPublished(name, data); };
    downloader.Start(
        root_, file,
        [self, name](HttpDownloader& transfer, std::int64_t size) {
            self->DownloadNotify(transfer, name, size);
        },
        [self, name](HttpDownloader& transfer) {
            const bool local = transfer.CurErrorCode == HttpDownloader::ErrorCode::MEMORY_NOT_ENOUGH;
            self->DownloadError(name, local ? ErrorCode::MEMORY_NOT_ENOUGH : ErrorCode::DOWNLOAD_FAILED);
        },
        std::move(check),
        // A broken or lying server must not fill the device before the bytes can be checked.
        [file, size = TravellingSize(bundle)](std::int64_t reached) {
            return IsWithinSize(file, size, reached);
        });
}

void AssetBundleDownloader::DownloadNotify(HttpDownloader& downloader, const std::string& name,
                                           std::int64_t size) {
    completedSize_ += size;
    if (downloader.IsDone())
        DownloadSucceed(downloader, name);
}

void AssetBundleDownloader::DownloadSucceed(HttpDownloader& downloader, const std::string& name) {
    if (resourceManifest->Find(name)->IsCompress) {
        if (const ErrorCode failure = Unpack(downloader, name); failure != ErrorCode::NONE) {
            DownloadError(name, failure);
            return;
        }
    }
    std::unique_lock lock(objLock);
    std::erase(downloading_, name);
    complete_.push_back(name);
    const std::string next = GetImcomplete();
    EndIfIdle();
    lock.unlock();
    if (!next.empty())
        Download(downloader, next);
}

/// Puts the archive's content in the bundle's place once it has been found sound, and deletes the archive.
AssetBundleDownloader::ErrorCode AssetBundleDownloader::Unpack(HttpDownloader& downloader,
                                                               const std::string& name) {
    const std::string target = root_ + "/" + name;
    // No bundle bears such a name, and the next start of the store deletes a file so named.
    const std::string unpacked = target + std::string(engine::kUnfinishedFileSuffix);
    const bool sound =
        UnpackWithinSize(*downloader.FullName(), name, unpacked) && IsAsPublished(name, unpacked);
    FileTools::DeleteFiles(root_, downloader.LocalName());
    std::error_code error;
    if (sound) {
        std::filesystem::rename(unpacked, target, error);
        if (!error)
            return ErrorCode::NONE;
        engine::LogError(
            fmt::format("AssetBundleDownloader - {} cannot be replaced: {}", target, error.message()));
    }
    std::filesystem::remove(unpacked, error);
    return sound ? ErrorCode::MEMORY_NOT_ENOUGH : ErrorCode::DOWNLOAD_FAILED;
}

/// Unpacks no further than the size that the resource manifest gives the bundle, which the MD5 chain vouches
/// for, whatever the archive says of itself: a few bytes from a server must not fill the device.
bool AssetBundleDownloader::UnpackWithinSize(const std::string& archive, const std::string& name,
                                             const std::string& unpacked) const {
    using Result = CompressTools::DecompressResult;
    const std::int64_t size = resourceManifest->Find(name)->Size;
    // No output is within a negative size.
    const Result result =
        size < 0 ? Result::TOO_LARGE : CompressTools::DecompressFileWithin(archive, unpacked, size);
    if (result == Result::TOO_LARGE)
        engine::LogError(fmt::format("AssetBundleDownloader - {} unpacks to more than the {} bytes that the "
                                     "resource manifest gives it",
                                     name, size));
    return result == Result::SUCCEED;
}

/// Whether the file holds the bytes whose MD5 the main manifest gives the bundle. Says why not in the log.
bool AssetBundleDownloader::IsAsPublished(const std::string& name, const std::string& file) const {
    const std::string expected = mainManifest_->Hash(name);
    std::string actual;
    try {
        std::ifstream stream(file, std::ios::binary);
        actual = EncryptMD5Tools::Encrypt(stream);
    } catch (const engine::Error& error) {
        engine::LogError(fmt::format("AssetBundleDownloader - {} cannot be read: {}", file, error.what()));
        return false;
    }
    // The digits may be written in either case.
    if (engine::ToLowerAscii(actual) == engine::ToLowerAscii(expected))
        return true;
    engine::LogError(
        fmt::format("AssetBundleDownloader - {} arrived with the MD5 {}, where the main manifest gives {}",
                    name, actual, expected));
    return false;
}

void AssetBundleDownloader::DownloadError(const std::string& name, ErrorCode code) {
    const std::lock_guard lock(objLock);
    std::erase(downloading_, name);
    failed_.push_back(name);
    Error(code, name);
    EndIfIdle();
}

void AssetBundleDownloader::Error(ErrorCode code, const std::string& message) {
    engine::LogError(ErrorText(code, " - ", message));
    if (!IsFailed())
        errorCode_ = code;
    if (std::exchange(stopping_, true) || downloading_.empty())
        return;
    // On a thread that holds no transfer's lock.
    engine::RunOnTransferPool([others = downloads](std::stop_token) {
        for (const auto& downloader : others)
            downloader->Abort();
    });
}

void AssetBundleDownloader::EndIfIdle() {
    if (!downloading_.empty())
        return;
    // Stopped between two bundles, when no transfer was there to fail.
    if (!uncomplete_.empty() && !IsFailed())
        Error(ErrorCode::DOWNLOAD_FAILED, uncomplete_.back());
    isDone_ = true;
}

}  // namespace QXGAME::QXBoard
