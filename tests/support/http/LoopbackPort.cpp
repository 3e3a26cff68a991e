#include "support/http/LoopbackPort.h"

#include <cerrno>
#include <system_error>

#include <fmt/core.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace test {

LoopbackPort::LoopbackPort() : socket(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof address;
    if (socket < 0 || bind(socket, generic, size) != 0 || getsockname(socket, generic, &size) != 0)
        throw std::system_error(errno, std::generic_category(), "cannot bind a loopback port");
    number = ntohs(address.sin_port);
}

LoopbackPort::~LoopbackPort() {
    close(socket);
}

std::string LoopbackPort::Url(std::string_view path) const {
    return fmt::format("http://127.0.0.1:{}{}", number, path);
}

}  // namespace test
