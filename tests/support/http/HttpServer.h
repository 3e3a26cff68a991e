#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace test {

struct HttpRequest {
    std::string method;
    std::string target;                          ///< The path and the query, as sent.
    std::map<std::string, std::string> headers;  ///< By name in lower case.
    std::string body;

    /// Empty when there is none. The name may be in any case.
    std::string Header(std::string_view name) const;
};

/// The server's end of one connection. It is closed when the handler returns, so a handler that sends
/// nothing, or less than it announced, is a server that broke off.
class HttpConnection {
public:
    explicit HttpConnection(int socket) : socket_(socket) {}

    /// A whole answer. `headers` are lines such as "Location: /elsewhere".
    void Respond(int status, std::string_view body = {}, const std::vector<std::string>& headers = {});

    /// The status line and the headers of an answer whose body is to have that length. Without one, the
    /// headers must say where the body ends, or the body ends when the connection closes.
    void SendHead(int status, std::optional<std::size_t> contentLength,
                  const std::vector<std::string>& headers = {});

    /// Sends the bytes as they are. False once the client has gone.
    bool SendRaw(std::string_view bytes);

    /// Says nothing more until the client hangs up or the server is destroyed.
    void Stall();

private:
    int socket_;
};

/// A real HTTP server on a free port of the loopback interface. A connection carries one request, and its
/// handler runs on a thread of its own, so several may run at once.
class HttpServer {
public:
    using Handler = std::function<void(const HttpRequest&, HttpConnection&)>;

    explicit HttpServer(Handler handler);
    /// Cuts the open connections and waits for their handlers.
    ~HttpServer();

    /// The address of a path that begins with "/".
    std::string Url(std::string_view path = "/") const;

    /// Every request so far, in the order of arrival. A request is listed before its handler runs.
    std::vector<HttpRequest> Requests() const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

/// An address on the loopback interface that refuses connections for as long as the process lives.
std::string RefusingUrl(std::string_view path = "/");

}  // namespace test
