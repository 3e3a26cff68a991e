/*
 * Carries out one download on the thread that calls Run: asks the server whether the kept bytes
 * are still current, fetches the rest or the whole file, and writes the body piece by piece.
 * Control passes from Run through Download to Receive, by way of _PartialDownload, ReceiveWhole or
 * both. Waiting for the network happens outside the owner's lock, while file writes, callbacks and
 * the outcome go through Step. Exceptions end in Run, which turns them into an error code for the
 * owner.
 */
#include "resources/download/HttpTransfer.h"

#include <fmt/core.h>

#include "platform/base/Log.h"
#include "resources/download/DownloadInfo.h"
#include "resources/download/WebRequestExtensions.h"

namespace QXGAME::QXBoard {
namespace {

using engine::HttpError;
using engine::HttpResponse;

constexpr int kOk = 200;
constexpr int kPartialContent = 206;
constexpr int kNotModified = 304;
constexpr int kRangeNotSatisfiable = 416;

/// Whether the body is all of the file from that byte on.
bool IsRestFrom(const HttpResponse& response, std::int64_t offset) {
    // The end of the range is exclusive. With 600 bytes kept of a file of 1000, the answer must
    // run from 600 to 1000 of 1000 and, if it gives a length, declare 400. A negative length means
    // that none was given.
    const auto& range = response.range;
    return response.status == kPartialContent && range && range->begin == offset &&
           range->end == range->fileSize &&
           (response.contentLength < 0 || response.contentLength == range->end - offset);
}

HttpDownloader::ErrorCode CodeOf(const HttpError& error) {
    switch (error.kind) {
        case HttpError::Kind::NotSent:
            return HttpDownloader::ErrorCode::NO_RESPONSE;
        case HttpError::Kind::TimedOut:
            return HttpDownloader::ErrorCode::TIME_OUT;
        case HttpError::Kind::Stopped:
            return HttpDownloader::ErrorCode::ABORT;
        // Also takes Broken, which Receive throws for a body of the wrong length.
        default:
            return HttpDownloader::ErrorCode::DOWNLOAD_ERROR;
    }
}

}  // namespace

// The later initialisers read owner_ and info_, so these must stay declared first. The name, size
// and time are copied while the caller holds the lock, so that Send needs no lock to use them.
HttpDownloader::Transfer::Transfer(std::shared_ptr<HttpDownloader> owner)
    : owner_(std::move(owner)),
      info_(owner_->dowloadInfo),
      localName_(owner_->localName_),
      keptSize_(info_->LastDownloadSize),
      keptTime_(info_->LastModified) {}

template <class Action>
bool HttpDownloader::Transfer::Step(Action action) {
    const std::lock_guard lock(owner_->objLock);
    // Compares the records rather than testing for null, so that a step of an old transfer has no
    // effect even when the owner already holds the record of a newer one.
    if (owner_->dowloadInfo != info_)
        return false;
    action();
    // The action may itself have ended the transfer, through Refuse or a callback that calls
    // Cancel.
    return owner_->dowloadInfo == info_;
}

void HttpDownloader::Transfer::Run(std::stop_token stop) {
    stop_ = std::move(stop);
    try {
        Download();
    } catch (const HttpError& error) {
        Fail(CodeOf(error), error);
    } catch (const engine::IoError& error) {
        Fail(ErrorCode::MEMORY_NOT_ENOUGH, error);
    } catch (const std::exception& error) {
        Fail(ErrorCode::DOWNLOAD_ERROR, error);
    }
    stream_.reset();
}

void HttpDownloader::Transfer::Fail(ErrorCode code, const std::exception& cause) {
    Step([&] {
        engine::LogWarning(fmt::format(
            "HttpAsyDownload - \"{}\" download failed!\nMessage:{}\nStrace:", localName_, cause.what()));
        owner_->Error(code);
    });
}

HttpResponse HttpDownloader::Transfer::Send(std::optional<std::time_t> ifModifiedSince,
                                            std::optional<std::int64_t> rangeFrom) {
    const engine::HttpStream::Request request{.url = owner_->url_ + engine::EscapeUrlPath(localName_),
                                              .timeout = owner_->timeout_,
                                              .ifModifiedSince = ifModifiedSince,
                                              .rangeFrom = rangeFrom};
    // The emplace destroys the stream of the previous request, so Receive must be given the
    // response of the latest Send.
    return WebRequestExtensions::BetterEndGetResponse(stream_.emplace(request, stop_));
}

void HttpDownloader::Transfer::Download() {
    const HttpResponse response = Send(keptTime_);
    if (response.status == kNotModified)
        _PartialDownload();
    else
        ReceiveWhole(response);
}

// Decides by a second answer. A matching rest is appended. Any other 206, or a 416, does not give
// the whole file, so that is requested anew without a range. A 200 already carries the whole file
// and is received as it is.
void HttpDownloader::Transfer::_PartialDownload() {
    const HttpResponse response = Send({}, keptSize_);
    // "Not modified since" is also said of an older file, and the file may have changed since it was said.
    if (IsRestFrom(response, keptSize_) && keptTime_ && response.lastModified == keptTime_)
        Receive(response, true);
    else if (response.status == kPartialContent || response.status == kRangeNotSatisfiable)
        ReceiveWhole(Send());
    else if (response.status == kNotModified)
        Step([&] { owner_->Error(ErrorCode::ABORT); });
    else
        ReceiveWhole(response);
}

void HttpDownloader::Transfer::ReceiveWhole(const HttpResponse& response) {
    if (response.status == kOk || IsRestFrom(response, 0)) {
        Receive(response, false);
        return;
    }
    Step([&] { owner_->Error(ErrorCode::NO_RESPONSE); });
}

void HttpDownloader::Transfer::Receive(const HttpResponse& response, bool continues) {
    const std::int64_t total =
        response.status == kPartialContent ? response.range->fileSize : response.contentLength;
    bool running = Step([&] {
        // A body that the file could not hold is not worth receiving.
        if (total >= 0 && Refuses(total))
            return;
        info_->SetWebResponse(response, continues);
        owner_->totalSize_ = total;
    });
    // Read waits without the lock, and an empty piece ends the body. Testing running first means
    // that nothing more is read once a step has ended the transfer.
    for (engine::ByteView bytes; running && !(bytes = stream_->Read(info_->Buffer)).empty();) {
        running = Step([&] {
            // Whatever the head said: it may give no length, or not the true one.
            if (Refuses(info_->Size() + std::ssize(bytes)))
                return;
            info_->Write(bytes);
            owner_->completedSize_ += std::ssize(bytes);
            if (owner_->callbackNotify)
                owner_->callbackNotify(*owner_, std::ssize(bytes));
        });
    }
    stream_.reset();
    Step([&] {
        // The exception releases the lock on its way to Run, which reports DOWNLOAD_ERROR. With
        // 600 bytes kept of 1000, Size must be 1000 here, although this transfer added only 400 to
        // completedSize_.
        if (total >= 0 && info_->Size() != total)
            throw HttpError(HttpError::Kind::Broken, "The body is not of the declared length");
        if (owner_->callbackCheck && !owner_->callbackCheck(info_->DataFile()))
            Refuse();
        else
            owner_->OnFinish();
    });
}

bool HttpDownloader::Transfer::Refuses(std::int64_t size) {
    if (!owner_->callbackFits || owner_->callbackFits(size))
        return false;
    Refuse();
    return true;
}

void HttpDownloader::Transfer::Refuse() {
    // The bytes go before the error is reported, because the error callback may start the next
    // transfer at once.
    info_->Discard();
    owner_->Error(ErrorCode::NO_RESPONSE);
}

}  // namespace QXGAME::QXBoard
