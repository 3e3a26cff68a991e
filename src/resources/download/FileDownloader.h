#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

#include "resources/download/HttpDownloader.h"

namespace QXGAME::QXBoard {

/// The download of one named file, for an owner on one thread that polls it. Make it with make_shared: a
/// running transfer keeps it alive.
class FileDownloader : public std::enable_shared_from_this<FileDownloader> {
public:
    using ErrorCode = HttpDownloader::ErrorCode;

    FileDownloader(std::string url, std::string root, std::string fileName);

    /// Aborts a running transfer, as do Start and Download.
    void Reset(std::string url, std::string root, std::string fileName);

    void Start() { Download(fileName_); }
    bool Download(const std::string& fileName);

    void Cancel();
    void Abort();

    /// Takes over IsDone from the transfer.
    void UpdateState();

    const std::string& Url() const { return url_; }
    const std::string& RootPath() const { return rootPath_; }
    const std::string& FileName() const { return fileName_; }

    bool IsDone() const { return isDone_; }
    bool IsFailed() const { return errorCode_ != ErrorCode::NONE; }
    ErrorCode CurErrorCode() const { return errorCode_; }
    std::int64_t CompletedSize() const { return completedSize_; }
    std::int64_t TotalSize() const { return totalSize_; }

private:
    void Clear();
    void CopyState(const HttpDownloader& transfer);

    std::string url_;
    std::string rootPath_;
    std::string fileName_;
    std::atomic<bool> isDone_ = false;
    std::atomic<ErrorCode> errorCode_ = ErrorCode::NONE;
    std::atomic<std::int64_t> completedSize_ = 0;
    std::atomic<std::int64_t> totalSize_ = 0;
    std::shared_ptr<HttpDownloader> dowloader;
};

}  // namespace QXGAME::QXBoard
