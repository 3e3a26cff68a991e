#include "resources/download/UrlVerifier.h"

#include <algorithm>

#include "platform/web/HttpStream.h"
#include "platform/web/TransferPool.h"

namespace QXGAME::QXBoard {
namespace {

constexpr std::chrono::milliseconds kTimeout{5000};

}  // namespace

void UrlVerifier::Start() {
    const std::lock_guard lock(mutex_);
    if (urls.empty()) {
        isDone_ = true;
    } else if (!thread.stop_possible()) {
        isDone_ = false;
        thread = engine::RunOnTransferPool(
            [self = shared_from_this()](std::stop_token stop) { self->VerifyURLGroup(stop); });
    }
}

void UrlVerifier::Abort() {
    const std::lock_guard lock(mutex_);
    thread.request_stop();
    thread = std::stop_source(std::nostopstate);
    url_.reset();
    isDone_ = true;
}

std::optional<std::string> UrlVerifier::Url() const {
    const std::lock_guard lock(mutex_);
    return url_;
}

void UrlVerifier::VerifyURLGroup(std::stop_token stop) {
    const auto found = std::ranges::find_if(urls, [&](const std::string& url) { return Verify(url, stop); });
    const std::lock_guard lock(mutex_);
    if (stop.stop_requested())
        return;
    if (found != urls.end())
        url_ = *found;
    isDone_ = true;
}

bool UrlVerifier::Verify(const std::string& url, std::stop_token stop) {
    try {
        // The answer must come within the time whatever else uses the host. Waiting for one of the
        // connections that the bundle transfers share could take as long as a bundle, and would then condemn
        // a server that answers at once; a head without a body is no load that the limit is there to pace.
        engine::HttpStream request(
            {.url = url, .timeout = kTimeout, .headOnly = true, .followRedirects = false, .takesTurn = false},
            stop);
        return request.GetResponse().status == 200;
    } catch (const engine::HttpError&) {
        return false;
    }
}

}  // namespace QXGAME::QXBoard
