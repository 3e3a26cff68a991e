#pragma once

#include <stop_token>
#include <string>

namespace engine {

/// A turn at one of the connections that streams may have to a host, held for as long as the object lives.
class HostConnection {
public:
    /// For the whole process, and at least 1. There is no limit until one is set.
    static void SetLimitPerHost(int limit);

    /// Waits until the host of the address has a connection to spare, or until `stop` is requested.
    HostConnection(const std::string& url, std::stop_token stop);
    HostConnection(const HostConnection&) = delete;
    HostConnection& operator=(const HostConnection&) = delete;
    ~HostConnection();

private:
    std::string host_;
};

}  // namespace engine
