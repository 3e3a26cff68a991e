#include "resources/download/HttpDownloader.h"

#include <system_error>
#include <utility>

#include "platform/base/Log.h"
#include "platform/web/TransferPool.h"
#include "resources/download/DownloadInfo.h"
#include "resources/download/HttpTransfer.h"

namespace QXGAME::QXBoard {

HttpDownloader::HttpDownloader(std::string url, std::chrono::milliseconds timeout)
    : url_(std::move(url)), timeout_(timeout) {}

void HttpDownloader::Start(std::string root, std::string localName, NotifyCallback notify,
                           ErrorCallback error, CheckCallback check, SizeCallback fits) {
    const auto self = shared_from_this();
    const std::lock_guard lock(objLock);
    Abort();
    // The report of that may have started yet another transfer, which gets no chance to do the same.
    callbackError = nullptr;
    Abort();

    root_ = std::move(root);
    localName_ = std::move(localName);
    isDone_ = false;
    CurErrorCode = ErrorCode::NONE;
    totalSize_ = 0;
    completedSize_ = 0;
    callbackNotify = std::move(notify);
    callbackError = std::move(error);
    callbackCheck = std::move(check);
    callbackFits = std::move(fits);
    dowloadInfo = std::make_shared<DownloadInfo>(FullName().value_or(""), true);

    const auto transfer = std::make_shared<Transfer>(self);
    try {
        httpRequest = engine::RunOnTransferPool([transfer](std::stop_token stop) { transfer->Run(stop); });
    } catch (const std::system_error& failure) {
        transfer->Fail(ErrorCode::NO_RESPONSE, failure);
    }
}

void HttpDownloader::Cancel() {
    const auto self = shared_from_this();
    const std::lock_guard lock(objLock);
    if (dowloadInfo)
        Error(ErrorCode::CANCEL);
    else
        isDone_ = true;
}

void HttpDownloader::Abort() {
    const auto self = shared_from_this();
    const std::lock_guard lock(objLock);
    if (dowloadInfo)
        Error(ErrorCode::ABORT);
}

std::string HttpDownloader::Root() const {
    const std::lock_guard lock(objLock);
    return root_;
}

std::string HttpDownloader::LocalName() const {
    const std::lock_guard lock(objLock);
    return localName_;
}

std::optional<std::string> HttpDownloader::FullName() const {
    const std::lock_guard lock(objLock);
    return root_.empty() || localName_.empty() ? std::nullopt : std::optional(root_ + "/" + localName_);
}

void HttpDownloader::OnFinish() {
    dowloadInfo->CurSatatus = DownloadInfo::Status::Completed;
    dowloadInfo->Close();
    dowloadInfo.reset();
    isDone_ = true;
    callbackError = nullptr;
    callbackCheck = nullptr;
    callbackFits = nullptr;
    if (const NotifyCallback notify = std::exchange(callbackNotify, nullptr))
        engine::RunLoggingErrors([&] { notify(*this, 0); });
}

void HttpDownloader::Error(ErrorCode code) {
    dowloadInfo->CurSatatus =
        code == ErrorCode::CANCEL ? DownloadInfo::Status::Cancel : DownloadInfo::Status::Failed;
    std::exchange(dowloadInfo, nullptr)->Close();
    httpRequest.request_stop();
    CurErrorCode = code;
    isDone_ = true;
    const ErrorCallback error = std::exchange(callbackError, nullptr);
    callbackNotify = nullptr;
    callbackCheck = nullptr;
    callbackFits = nullptr;
    if (error)
        engine::RunLoggingErrors([&] { error(*this); });
}

}  // namespace QXGAME::QXBoard
