/*
 * Collects a query, sends it once and shows its outcome. Send has a local address read in the
 * background and gives any other to StartHttp. Either way the outcome lands in a WebExchange,
 * which the request and its workers own jointly. The setters go through Unsent, which refuses
 * changes after Send, and the getters yield blanks until the request is done.
 */
#include "platform/web/WebRequest.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <utility>

#include <fmt/core.h>

#include "platform/assets/Background.h"
#include "platform/assets/Texture.h"
#include "platform/base/Errors.h"
#include "platform/web/HttpClient.h"
#include "platform/web/LocalFetch.h"

namespace engine {

/// What a request shares with the threads that work for it. They own `answer`, `error` and `picture` until
/// they have published `result`.
struct WebExchange {
    using Result = WebRequest::Result;

    WebRequest::Handler handler = WebRequest::Handler::Memory;
    std::atomic<bool> cancelled = false;
    // Written last. Whoever reads a final value here also sees the fields that were filled before
    // it.
    std::atomic<Result> result = Result::InProgress;
    HttpAnswer answer;
    std::string error;
    Picture picture;

    void Conclude(HttpAnswer arrived) {
        answer = std::move(arrived);
        // Comes before the status, so a local file that cannot be read, a 404 with a failure text,
        // ends as ConnectionError and not as StatusError.
        if (!answer.failure.empty())
            return Fail(Result::ConnectionError, answer.failure);
        if (answer.status >= 400)
            return Fail(Result::StatusError, fmt::format("HTTP status {}", answer.status));
        if (handler == WebRequest::Handler::Texture) {
            try {
                // Moves the encoded bytes out, so Data() is empty after a decoding.
                picture = Picture::Decode(std::exchange(answer.body, {}));
            } catch (const std::exception& fault) {
                return Fail(Result::DataError, fault.what());
            }
        }
        result = Result::Success;
    }

    void Fail(Result how, std::string why) {
        error = std::move(why);
        result = how;
    }
};

namespace {

/// What the HTTP thread does with an answer. Decoding a picture would hold up the other transfers.
std::function<void(HttpAnswer)> Conclusion(std::shared_ptr<WebExchange> exchange) {
    if (exchange->handler == WebRequest::Handler::Memory)
        return [exchange](HttpAnswer answer) { exchange->Conclude(std::move(answer)); };
    return [exchange](HttpAnswer answer) {
        PostToBackground(
            [exchange, answer = std::move(answer)]() mutable { exchange->Conclude(std::move(answer)); });
    };
}

}  // namespace

WebRequest::WebRequest(std::string url, Handler handler)
    : query_{.url = std::move(url)}, exchange_(std::make_shared<WebExchange>()) {
    exchange_->handler = handler;
}

WebRequest::~WebRequest() {
    // Workers hold their own share of the exchange, so it outlives this object for as long as they
    // need it.
    exchange_->cancelled = true;
}

HttpQuery& WebRequest::Unsent() {
    if (sent_)
        throw StateError("the web request has been sent already");
    return query_;
}

void WebRequest::SetUrl(std::string url) {
    Unsent().url = std::move(url);
}

void WebRequest::SetMethod(std::string method) {
    if (method.empty() || !std::ranges::all_of(method, [](char c) { return c >= 'A' && c <= 'Z'; }))
        throw ArgumentError("an HTTP method is a word of capital letters");
    Unsent().method = std::move(method);
}

void WebRequest::SetHeader(const std::string& name, const std::string& value) {
    // The explicit length of 3 keeps the NUL in the set, where it would otherwise end the literal.
    if ((name + value).find_first_of(std::string_view("\r\n\0", 3)) != std::string::npos)
        throw ArgumentError("a header cannot hold a line break or a NUL character");
    Unsent().headers[name] = value;
}

void WebRequest::SetTimeout(int seconds) {
    Unsent().timeoutSeconds = seconds;
}

void WebRequest::SetUploadData(Bytes body) {
    Unsent().body = std::move(body);
}

void WebRequest::Send() {
    const HttpQuery& query = Unsent();
    // Set before anything can fail, so a request whose start fails counts as sent too.
    sent_ = true;
    if (IsLocalAddress(query.url)) {
        PostToBackground([exchange = exchange_, url = query.url] {
            if (!exchange->cancelled)
                exchange->Conclude(FetchLocal(url));
        });
        return;
    }
    // Threads stop at exit in the reverse order of their start, and the HTTP thread posts to the background.
    static std::once_flag backgroundStarted;
    std::call_once(backgroundStarted, PostToBackground, [] {});
    try {
        // The second argument points to the flag but shares ownership of the whole exchange, which
        // keeps the flag alive for the transfer.
        StartHttp(query, {exchange_, &exchange_->cancelled}, Conclusion(exchange_));
    } catch (const engine::Error& error) {
        // An address that StartHttp rejects shows up as a failed request, and not as an exception
        // from Send.
        exchange_->Fail(Result::ConnectionError, error.what());
    }
}

FrameTask WebRequest::Finished() const {
    // Waits for at least one frame, even when the request is already done.
    do {
        co_await NextFrame();
    } while (!IsDone());
}

WebRequest::Result WebRequest::Outcome() const {
    return exchange_->result;
}

std::string WebRequest::Error() const {
    return IsDone() ? exchange_->error : std::string();
}

int WebRequest::ResponseCode() const {
    return IsDone() ? exchange_->answer.status : 0;
}

ByteView WebRequest::Data() const {
    return IsDone() ? ByteView(exchange_->answer.body) : ByteView();
}

std::shared_ptr<Texture> WebRequest::GetTexture() {
    // The picture is moved out on the first call after success, and later calls return the same
    // texture. Until then the result is null.
    if (!texture_ && Succeeded() && exchange_->handler == Handler::Texture)
        texture_ = std::make_shared<Texture>("", std::move(exchange_->picture));
    return texture_;
}

}  // namespace engine
