#pragma once

#include <exception>

#include "platform/web/HttpStream.h"
#include "resources/download/HttpDownloader.h"

namespace QXGAME::QXBoard {

/// The conversation with the server for one Start. It waits for the network without the downloader's lock and
/// takes that for each step; once the downloader has dropped its record, no further step does anything.
class HttpDownloader::Transfer {
public:
    /// For the downloader's current record. The caller holds the lock.
    explicit Transfer(std::shared_ptr<HttpDownloader> owner);

    void Run(std::stop_token stop);

    /// Logs the cause and fails the transfer, unless it is over already.
    void Fail(ErrorCode code, const std::exception& cause);

private:
    /// Runs the action under the lock, unless the transfer is over. False when it is over, before or after.
    template <class Action>
    bool Step(Action action);

    engine::HttpResponse Send(std::optional<std::time_t> ifModifiedSince = {},
                              std::optional<std::int64_t> rangeFrom = {});
    void Download();
    void _PartialDownload();
    void ReceiveWhole(const engine::HttpResponse& response);
    void Receive(const engine::HttpResponse& response, bool continues);

    // These are called with the lock.
    /// Whether the owner refuses a file of that size, which then fails the transfer.
    bool Refuses(std::int64_t size);
    /// Fails the transfer and deletes its bytes, which are not the file, so that the next one fetches it
    /// whole.
    void Refuse();

    const std::shared_ptr<HttpDownloader> owner_;
    const std::shared_ptr<DownloadInfo> info_;
    const std::string localName_;
    const std::int64_t keptSize_;
    const std::optional<std::time_t> keptTime_;
    std::stop_token stop_;
    std::optional<engine::HttpStream> stream_;
};

}  // namespace QXGAME::QXBoard
