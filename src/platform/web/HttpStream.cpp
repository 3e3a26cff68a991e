/*
 * Performs one HTTP request on the calling thread, through a multi handle of its own. GetResponse
 * and Read both drive the transfer with Await, which alternates between libcurl and short polls
 * until a condition holds, the transfer ends, time runs out or a stop is requested. Meanwhile the
 * callbacks note the end of a head and collect body bytes in State. GetResponse comes first,
 * because it passes on to Read the bytes that arrived along with the head.
 */
#include "platform/web/HttpStream.h"

#include <algorithm>
#include <charconv>
#include <functional>
#include <new>

#include <fmt/chrono.h>

#include "platform/base/Strings.h"
#include "platform/web/Curl.h"
#include "platform/web/HostConnection.h"

namespace engine {
namespace {

using Kind = HttpError::Kind;
using SteadyClock = std::chrono::steady_clock;

// The longest sleep between two looks at the deadline, so a time-out may be noticed this much
// late.
constexpr int kPollMilliseconds = 100;

/// Takes `prefix` and the number after it off the front of the text.
bool TakeNumber(std::string_view& text, std::string_view prefix, std::int64_t& number) {
    if (!text.starts_with(prefix))
        return false;
    const auto [next, error] =
        std::from_chars(text.data() + prefix.size(), text.data() + text.size(), number);
    text.remove_prefix(next - text.data());
    // from_chars accepts a minus sign, so "-" followed by "-5" would parse as a number and has to
    // be refused here. The text has been shortened even on failure, which is why the caller gives
    // up at the first one.
    return error == std::errc() && number >= 0;
}

std::optional<HttpResponse::Range> ParseContentRange(std::string_view text) {
    std::int64_t first = 0, last = 0, size = 0;
    if (TakeNumber(text, "bytes ", first) && TakeNumber(text, "-", last) && TakeNumber(text, "/", size) &&
        first <= last && last < size)
        return HttpResponse::Range{first, last + 1, size};
    return std::nullopt;
}

}  // namespace

struct HttpStream::State {
    State(const Request& request, std::stop_token token)
        : timeout(request.timeout), stop(token), transfer(request.url) {
        // The transfer has accepted the address by now, so a bad one fails without waiting for a
        // turn.
        if (request.takesTurn)
            turn.emplace(request.url, token);
        if (!multi)
            throw std::bad_alloc();
        CURL* const handle = transfer.Handle();
        curl_easy_setopt(handle, CURLOPT_HEADERFUNCTION, &State::ReceiveHeadLine);
        curl_easy_setopt(handle, CURLOPT_HEADERDATA, this);
        // The head of a proxy's reply to CONNECT would otherwise be taken for the head of the
        // answer.
        curl_easy_setopt(handle, CURLOPT_SUPPRESS_CONNECT_HEADERS, 1L);
        curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, &State::ReceiveBody);
        curl_easy_setopt(handle, CURLOPT_WRITEDATA, this);
        curl_easy_setopt(handle, CURLOPT_NOBODY, long{request.headOnly});
        curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, long{request.followRedirects});
        transfer.AddHeader("Connection: close");
        if (request.ifModifiedSince) {
            transfer.AddHeader(fmt::format("If-Modified-Since: {:%a, %d %b %Y %H:%M:%S} GMT",
                                           fmt::gmtime(*request.ifModifiedSince)));
        }
        if (request.rangeFrom)
            transfer.AddHeader(fmt::format("Range: bytes={}-", *request.rangeFrom));
        // Nothing is sent yet. The transfer starts with the first curl_multi_perform, in Await.
        curl_multi_add_handle(multi.get(), handle);
    }

    // The transfer has to leave the multi handle before either of them is destroyed.
    ~State() { curl_multi_remove_handle(multi.get(), transfer.Handle()); }

    // Called once for each line of a head. A status line opens a new head and clears the flag, the
    // blank line sets it, and other lines leave it alone. After a followed redirect it thus goes
    // true, false and true again.
    static std::size_t ReceiveHeadLine(char* data, std::size_t, std::size_t size, void* state) {
        const std::string_view line = Trim({data, size});
        if (line.empty() || line.starts_with("HTTP/"))
            static_cast<State*>(state)->headEnded = line.empty();
        return size;
    }

    static std::size_t ReceiveBody(char* data, std::size_t, std::size_t size, void* state) {
        static_cast<State*>(state)->received.append(data, size);
        return size;
    }

    /// The head of an interim answer or a redirect may yet be followed by another.
    bool HasFinalHead() const {
        const int status = transfer.ResponseCode();
        // A redirect counts as final once the transfer has ended well or body bytes have come, as
        // libcurl passes on no body of a redirect that it follows.
        return headEnded && status >= 200 && (status / 100 != 3 || result == CURLE_OK || !received.empty());
    }

    /// Drives the transfer until the condition holds or the transfer is over. False when the time runs out.
    bool Await(const std::function<bool()>& condition) {
        // Runs on the thread that requests the stop and ends the poll early. Waking is the one
        // multi call that another thread may make.
        const std::stop_callback wake(stop, [this] { curl_multi_wakeup(multi.get()); });
        // Counted anew in each call, so the limit applies to one wait and not to the whole
        // transfer.
        const auto deadline = SteadyClock::now() + timeout;
        // True also comes back when the transfer has ended without meeting the condition, so
        // callers have to check what they got.
        while (!result) {
            if (stop.stop_requested())
                throw HttpError(Kind::Stopped, "The request was stopped");
            int unused = 0;
            if (const CURLMcode code = curl_multi_perform(multi.get(), &unused); code != CURLM_OK)
                throw HttpError(Kind::Broken, curl_multi_strerror(code));
            if (const CURLMsg* message = curl_multi_info_read(multi.get(), &unused))
                result = message->data.result;
            if (result || condition())
                break;
            // Looked at after the condition, so that data which has just arrived still counts.
            if (SteadyClock::now() >= deadline)
                return false;
            curl_multi_poll(multi.get(), nullptr, 0, kPollMilliseconds, nullptr);
        }
        return true;
    }

    /// Of the last answer. Empty when it has none.
    const char* Header(const char* name) const {
        curl_header* header = nullptr;
        const CURLHcode code = curl_easy_header(transfer.Handle(), name, 0, CURLH_HEADER, -1, &header);
        return code == CURLHE_OK ? header->value : "";
    }

    const std::chrono::milliseconds timeout;
    const std::stop_token stop;
    // Declared before the transfer and the multi handle, hence destroyed after them: the turn is
    // given back once the connection is closed.
    std::optional<HostConnection> turn;
    CurlTransfer transfer;
    const std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi{curl_multi_init(), curl_multi_cleanup};

    bool headEnded = false;
    std::optional<CURLcode> result;
    std::string received;  // Refilled only when `unread` is empty.
    // Points into `received`, so any change to that string invalidates it.
    std::string_view unread;
};

HttpStream::HttpStream(const Request& request, std::stop_token stop) {
    try {
        state_ = std::make_unique<State>(request, std::move(stop));
    } catch (const Error& error) {
        throw HttpError(Kind::NotSent, error.what());
    }
}

HttpStream::~HttpStream() = default;

HttpResponse HttpStream::GetResponse() {
    State& state = *state_;
    if (!state.Await([&] { return state.HasFinalHead(); }))
        throw HttpError(Kind::TimedOut, "The server did not answer in time");
    if (!state.HasFinalHead()) {
        // Whether any byte of the request went out separates a broken connection from one that
        // never came about.
        long sent = 0;
        curl_easy_getinfo(state.transfer.Handle(), CURLINFO_REQUEST_SIZE, &sent);
        throw HttpError(sent > 0 ? Kind::Broken : Kind::NotSent,
                        state.result == CURLE_OK ? "The answer breaks off in its head"
                                                 : state.transfer.ErrorText(*state.result));
    }
    state.unread = state.received;

    curl_off_t length = -1;
    curl_easy_getinfo(state.transfer.Handle(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
    HttpResponse response{.status = state.transfer.ResponseCode(),
                          .contentLength = length,
                          .range = ParseContentRange(state.Header("Content-Range"))};
    // curl_getdate returns -1 for a date it cannot read, and `lastModified` then stays empty.
    if (const std::time_t time = curl_getdate(state.Header("Last-Modified"), nullptr); time >= 0)
        response.lastModified = time;
    // This includes 304, so the answer "not modified" to `ifModifiedSince` reaches the caller as
    // an exception too.
    if (response.status >= 300)
        throw HttpError(Kind::Status, fmt::format("The server answered {}", response.status), response);
    return response;
}

// With 10,000 bytes received and a buffer of 4,096, three calls return 4,096, 4,096 and 1,808
// bytes before the transfer is driven again. The buffer must not be empty, or the result would
// look like the end of the body.
ByteView HttpStream::Read(std::span<std::uint8_t> buffer) {
    State& state = *state_;
    if (state.unread.empty()) {
        state.received.clear();
        if (!state.Await([&] { return !state.received.empty(); }))
            throw HttpError(Kind::Broken, "The connection has stalled");
        // When bytes arrived before a failure, they are handed out first. The next call finds the
        // transfer over and nothing received, and throws.
        if (state.received.empty() && state.result != CURLE_OK)
            throw HttpError(Kind::Broken, state.transfer.ErrorText(*state.result));
        state.unread = state.received;
    }
    const std::size_t count = state.unread.copy(reinterpret_cast<char*>(buffer.data()), buffer.size());
    state.unread.remove_prefix(count);
    return buffer.first(count);
}

std::string EscapeUrlPath(std::string_view path) {
    // For a length of 0 curl_easy_escape measures the text itself, which takes a terminator that a
    // string_view need not have.
    const std::string text(path);
    const std::unique_ptr<char, decltype(&curl_free)> escaped(
        curl_easy_escape(nullptr, text.c_str(), static_cast<int>(text.size())), curl_free);
    if (!escaped)
        throw std::bad_alloc();
    // The slashes were encoded too: "a b/c" is "a%20b%2Fc" at this point. A "%2F" in the path
    // itself has become "%252F" and is not touched.
    return ReplaceAll(escaped.get(), "%2F", "/");
}

}  // namespace engine
