#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <stop_token>
#include <string>

#include "platform/base/Callback.h"

namespace QXGAME::QXBoard {

class DownloadInfo;

/// Fetches one file at a time into a folder, and continues where an earlier transfer of the same version
/// stopped, also one of an earlier process. The target is replaced at once or not at all. Any thread.
///
/// Make it with make_shared: a running transfer keeps it alive. The callbacks run under its lock, on the
/// transfer pool or inside the call that stops the transfer, and are dropped when the transfer ends. They may
/// call into this downloader, but must not wait for another.
class HttpDownloader : public std::enable_shared_from_this<HttpDownloader> {
public:
    enum class ErrorCode : std::int32_t {
        NONE,
        CANCEL,
        NO_RESPONSE,     ///< The request could not be sent, or the answer is not the file.
        DOWNLOAD_ERROR,  ///< The connection broke or stalled.
        TIME_OUT,
        ABORT,
        MEMORY_NOT_ENOUGH,  ///< The local file failed.
    };

    /// Gets the size of each step that has been written, and 0 once the target is in place.
    using NotifyCallback = engine::Callback<void(HttpDownloader&, std::int64_t)>;
    using ErrorCallback = engine::Callback<void(HttpDownloader&)>;
    /// Gets the path of a file that holds all that has arrived, before that replaces the target, and says
    /// whether it may. A refusal fails the transfer with NO_RESPONSE and deletes those bytes, so that the
    /// next transfer fetches the file whole.
    using CheckCallback = engine::Callback<bool(const std::string&)>;
    /// Gets the size of the whole file as the server gives it before the body, if it does, and the size that
    /// the file, kept bytes included, is about to reach with each step before that is written; says whether
    /// the file may have it. A refusal is a refused check, so that nothing past the size is ever written.
    using SizeCallback = engine::Callback<bool(std::int64_t)>;

    static constexpr std::chrono::milliseconds TIMEOUT_TIME{20'000};

    /// Set before IsDone turns true.
    std::atomic<ErrorCode> CurErrorCode = ErrorCode::NONE;

    /// The escaped name of a file is appended to `url` as it is. The time-out holds for the response, and
    /// for each silence in the body.
    explicit HttpDownloader(std::string url, std::chrono::milliseconds timeout = TIMEOUT_TIME);

    /// Aborts the running transfer, if there is one, and begins another.
    void Start(std::string root, std::string localName, NotifyCallback notify, ErrorCallback error,
               CheckCallback check = nullptr, SizeCallback fits = nullptr);

    /// Both let the step in hand finish and then fail the transfer, which from then on touches no file. What
    /// it has received stays for the next one; Cancel also keeps what it had not yet begun to continue.
    void Cancel();
    void Abort();

    const std::string& Url() const { return url_; }
    std::string Root() const;
    std::string LocalName() const;
    std::optional<std::string> FullName() const;

    bool IsDone() const { return isDone_; }
    bool IsFailed() const { return CurErrorCode != ErrorCode::NONE; }

    /// With the kept bytes. Negative when the server does not say.
    std::int64_t TotalSize() const { return totalSize_; }
    /// Without the kept bytes.
    std::int64_t CompletedSize() const { return completedSize_; }

private:
    class Transfer;

    void OnFinish();
    void Error(ErrorCode code);

    const std::string url_;
    const std::chrono::milliseconds timeout_;
    std::atomic<bool> isDone_ = false;
    std::atomic<std::int64_t> totalSize_ = 0;
    std::atomic<std::int64_t> completedSize_ = 0;

    mutable std::recursive_mutex objLock;  // Guards the rest.
    std::string root_;
    std::string localName_;
    NotifyCallback callbackNotify;
    ErrorCallback callbackError;
    CheckCallback callbackCheck;
    SizeCallback callbackFits;
    std::shared_ptr<DownloadInfo> dowloadInfo;  // Null unless a transfer is running.
    std::stop_source httpRequest{std::nostopstate};
};

}  // namespace QXGAME::QXBoard
