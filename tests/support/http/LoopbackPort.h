#pragma once

#include <string>
#include <string_view>

namespace test {

/// A socket that is bound to a free port of the loopback interface, and is not yet listening.
struct LoopbackPort {
    LoopbackPort();
    LoopbackPort(const LoopbackPort&) = delete;
    LoopbackPort& operator=(const LoopbackPort&) = delete;
    ~LoopbackPort();

    std::string Url(std::string_view path) const;

    int socket;
    int number;
};

}  // namespace test
