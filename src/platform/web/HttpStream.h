#pragma once

#include <chrono>
#include <cstdint>
#include <ctime>
#include <memory>
#include <optional>
#include <span>
#include <stop_token>
#include <string>
#include <string_view>

#include "platform/base/Bytes.h"
#include "platform/base/Errors.h"

namespace engine {

/// The head of an answer.
struct HttpResponse {
    /// The bytes from `begin` up to, but not including, `end` of a file of `fileSize` bytes.
    struct Range {
        std::int64_t begin = 0;
        std::int64_t end = 0;
        std::int64_t fileSize = 0;
    };

    int status = 0;
    std::int64_t contentLength = -1;  ///< Negative when the server does not say.
    std::optional<std::time_t> lastModified;
    std::optional<Range> range;  ///< Only when the server names all three numbers.
};

class HttpError : public Error {
public:
    enum class Kind {
        NotSent,   ///< The address is none, or no connection came about.
        TimedOut,  ///< No head arrived in time.
        Status,    ///< The status is 300 or above. `response` holds the head.
        Broken,    ///< The connection broke or stalled, or the body is shorter than declared.
        Stopped,
    };

    HttpError(Kind kind, const std::string& message, HttpResponse response = {})
        : Error(message), kind(kind), response(response) {}

    Kind kind;
    HttpResponse response;
};

/// One request on a connection of its own, whose body is read piece by piece in bounded memory. The calls
/// block, so it belongs on the transfer pool, and their failures are HttpErrors. For one thread.
class HttpStream {
public:
    struct Request {
        std::string url;
        /// The longest wait for the head, and then for each further byte.
        std::chrono::milliseconds timeout;
        bool headOnly = false;
        bool followRedirects = true;
        std::optional<std::time_t> ifModifiedSince;
        std::optional<std::int64_t> rangeFrom;
        /// Whether it waits for a turn at the host (HostConnection.h) before it is sent. A short request that
        /// must be answered in `timeout` whatever else uses the host, such as a probe, takes none.
        bool takesTurn = true;
    };

    /// Waits for a turn at the host, when the request takes one. Requesting `stop` ends any wait at once.
    HttpStream(const Request& request, std::stop_token stop);
    ~HttpStream();

    /// Sends the request and waits for the head of the answer.
    HttpResponse GetResponse();

    /// The filled front of `buffer`, which is empty only at the end of the body. What arrived before the
    /// connection broke is handed out before the failure.
    ByteView Read(std::span<std::uint8_t> buffer);

private:
    struct State;
    std::unique_ptr<State> state_;
};

/// Percent-encodes a relative file path for use in an address. The slashes stay.
std::string EscapeUrlPath(std::string_view path);

}  // namespace engine
