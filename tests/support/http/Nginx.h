#pragma once

#include <string>

#include <sys/types.h>

#include "support/http/LoopbackPort.h"

namespace test {

/// The installed nginx, serving a folder on a free port for as long as the object lives. It runs
/// with the rights of the test, and writes only below TempPath("nginx").
class Nginx {
public:
    explicit Nginx(const std::string& folder);
    ~Nginx();

    std::string Url(std::string_view path = "/") const { return port_.Url(path); }

    /// A line such as "GET /file 200" for each request that has been answered.
    std::string AccessLog() const;

private:
    LoopbackPort port_;
    pid_t process_;
};

}  // namespace test
