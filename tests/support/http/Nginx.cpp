#include "support/http/Nginx.h"

#include <csignal>

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/base/Errors.h"
#include "platform/base/Files.h"
#include "support/Folders.h"

namespace test {
namespace {

constexpr char kProgram[] = "/usr/sbin/nginx";

// A resource server must answer for the folder of the bundles itself, hence the index.
// The worker must stay root, if it is, to enter the test's folder; for anyone else that line is ignored.
constexpr char kConfiguration[] = R"(
daemon off;
user root;
pid nginx.pid;
events {{}}
http {{
    log_format short '$request_method $uri $status';
    access_log access.log short;
    client_body_temp_path temp;
    proxy_temp_path temp;
    fastcgi_temp_path temp;
    uwsgi_temp_path temp;
    scgi_temp_path temp;
    server {{
        listen 127.0.0.1:{};
        root "{}";
        autoindex on;
    }}
}})";

}  // namespace

Nginx::Nginx(const std::string& folder) {
    if (!engine::FileExists(kProgram))
        throw engine::IoError("nginx is not installed: run scripts/install test");
    const std::string home = TempPath("nginx");
    const std::string configuration =
        WriteText(home + "/nginx.conf", fmt::format(kConfiguration, port_.number, folder));

    // It takes over a socket that is listening already, so nobody can take the port or call too early.
    listen(port_.socket, SOMAXCONN);
    fcntl(port_.socket, F_SETFL, O_NONBLOCK);
    const std::string inherited = fmt::format("NGINX={};", port_.socket);
    const char* const environment[] = {inherited.c_str(), nullptr};
    process_ = fork();
    if (process_ < 0)
        throw engine::IoError("cannot start nginx");
    if (process_ == 0) {
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        fcntl(port_.socket, F_SETFD, 0);
        execle(kProgram, "nginx", "-p", home.c_str(), "-c", configuration.c_str(), "-e", "stderr", nullptr,
               environment);
        _exit(1);
    }
}

Nginx::~Nginx() {
    kill(process_, SIGTERM);
    waitpid(process_, nullptr, 0);
}

std::string Nginx::AccessLog() const {
    return ReadText(TempPath("nginx/access.log"));
}

}  // namespace test
