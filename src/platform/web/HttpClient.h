#pragma once

#include <atomic>
#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/base/Bytes.h"

namespace engine {

struct HttpQuery {
    std::string url;
    std::string method = "GET";
    std::map<std::string, std::string> headers;
    std::optional<Bytes> body;
    int timeoutSeconds = 0;
};

struct HttpAnswer {
    int status = 0;
    Bytes body;
    std::string failure;  ///< Why no whole answer arrived. Empty when one did, whatever its status.
};

/// Bodies are held in memory, so a server that never stops sending must be cut off.
inline constexpr std::size_t kMaxHttpBodySize = std::size_t{256} << 20;

/// Hands the query to the one thread that carries all of them, and which calls `done` with the outcome. Once
/// `cancelled` is set the transfer is dropped within moments, and `done` may never be called.
/// Throws ArgumentError for an address that holds a NUL.
void StartHttp(const HttpQuery& query, std::shared_ptr<const std::atomic<bool>> cancelled,
               std::function<void(HttpAnswer)> done);

}  // namespace engine
