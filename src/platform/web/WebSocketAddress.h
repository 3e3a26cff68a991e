#pragma once

#include <string>

namespace engine {

/// A ws:// or wss:// address, in the parts that connecting needs.
struct WebSocketAddress {
    /// Throws FormatError. The message leaves the address out, since its query may hold a secret.
    static WebSocketAddress Parse(const std::string& url);

    bool secure = false;
    std::string host;       ///< A name or an IP address, without brackets.
    std::string port;       ///< The scheme's own when the address names none.
    std::string authority;  ///< What the Host header says.
    std::string target;     ///< The path and the query.
};

}  // namespace engine
