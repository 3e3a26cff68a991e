#include "resources/download/FileDownloader.h"

namespace QXGAME::QXBoard {

FileDownloader::FileDownloader(std::string url, std::string root, std::string fileName) {
    Reset(std::move(url), std::move(root), std::move(fileName));
}

void FileDownloader::Reset(std::string url, std::string root, std::string fileName) {
    Clear();
    url_ = std::move(url);
    rootPath_ = std::move(root);
    fileName_ = std::move(fileName);
}

bool FileDownloader::Download(const std::string& fileName) {
    Clear();
    const auto copyState = [self = shared_from_this()](HttpDownloader& transfer, auto...) {
        self->CopyState(transfer);
    };
    dowloader = std::make_shared<HttpDownloader>(url_);
    dowloader->Start(rootPath_, fileName, copyState, copyState);
    return true;
}

void FileDownloader::Cancel() {
    if (dowloader)
        dowloader->Cancel();
}

void FileDownloader::Abort() {
    if (dowloader)
        dowloader->Abort();
}

void FileDownloader::UpdateState() {
    // Only ever forwards, since the transfer may report its end at the same moment.
    if (dowloader && dowloader->IsDone())
        CopyState(*dowloader);
}

void FileDownloader::Clear() {
    Abort();
    dowloader.reset();
    isDone_ = false;
    errorCode_ = ErrorCode::NONE;
    completedSize_ = 0;
    totalSize_ = 0;
}

void FileDownloader::CopyState(const HttpDownloader& transfer) {
    completedSize_ = transfer.CompletedSize();
    totalSize_ = transfer.TotalSize();
    errorCode_ = transfer.CurErrorCode.load();
    isDone_ = transfer.IsDone();
}

}  // namespace QXGAME::QXBoard
