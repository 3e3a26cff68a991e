/*
 * Serves HTTP on a loopback port, with one thread that accepts and one more for each connection. A
 * connection thread reads a single request, records it, lets the handler answer and closes the
 * socket. The threads share the socket set and the request list under one mutex, which is never
 * held while a handler runs. The destructor wakes whatever still blocks on a socket and joins all
 * threads, so a handler must return once its socket is shut down.
 */
#include "support/http/HttpServer.h"

#include <mutex>
#include <optional>
#include <set>
#include <thread>

#include <fmt/core.h>
#include <sys/socket.h>
#include <unistd.h>

#include "platform/base/Strings.h"
#include "support/http/LoopbackPort.h"

namespace test {
namespace {

// False both when the peer has closed and when receiving fails.
bool ReceiveMore(int socket, std::string& received) {
    char buffer[16384];
    const ssize_t count = recv(socket, buffer, sizeof buffer, 0);
    if (count > 0)
        received.append(buffer, count);
    return count > 0;
}

std::optional<HttpRequest> ReceiveRequest(int socket) {
    std::string received;
    std::size_t headEnd;
    while ((headEnd = received.find("\r\n\r\n")) == received.npos) {
        if (!ReceiveMore(socket, received))
            return std::nullopt;
    }
    // Splitting at \n leaves a \r on each line but the last. The method and the path are not
    // touched by it, and the headers are trimmed.
    const auto lines = engine::Split(std::string_view(received).substr(0, headEnd), '\n');
    const auto words = engine::Split(lines.front(), ' ');
    HttpRequest request{std::string(words.at(0)), std::string(words.at(1)), {}, received.substr(headEnd + 4)};
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const std::size_t colon = lines[i].find(':');
        request.headers[engine::ToLower(lines[i].substr(0, colon))] =
            engine::Trim(lines[i].substr(colon + 1));
    }
    // The leading zero turns a missing header into 0 and leaves a given one alone: "012" is read
    // as 12.
    const std::size_t length = std::stoull("0" + request.Header("Content-Length"));
    // The body may already hold bytes that came along with the head, so only the rest is awaited.
    while (request.body.size() < length) {
        if (!ReceiveMore(socket, request.body))
            return std::nullopt;
    }
    return request;
}

}  // namespace

std::string HttpRequest::Header(std::string_view name) const {
    const auto found = headers.find(engine::ToLower(name));
    return found == headers.end() ? "" : found->second;
}

void HttpConnection::Respond(int status, std::string_view body, const std::vector<std::string>& headers) {
    SendHead(status, body.size(), headers);
    SendRaw(body);
}

// Without a length, the client can tell the end of the body only by the closing of the connection.
void HttpConnection::SendHead(int status, std::optional<std::size_t> contentLength,
                              const std::vector<std::string>& headers) {
    std::string head = fmt::format("HTTP/1.1 {} Status\r\nConnection: close\r\n", status);
    if (contentLength)
        head += fmt::format("Content-Length: {}\r\n", *contentLength);
    for (const std::string& header : headers)
        head += header + "\r\n";
    SendRaw(head + "\r\n");
}

bool HttpConnection::SendRaw(std::string_view bytes) {
    while (!bytes.empty()) {
        // send may take just a part of the bytes, hence the loop. MSG_NOSIGNAL turns a client that
        // has gone into an error here, where SIGPIPE would end the test program.
        const ssize_t count = send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (count < 0)
            return false;
        bytes.remove_prefix(count);
    }
    return true;
}

// Blocks until the client closes or the server's destructor shuts the socket down.
void HttpConnection::Stall() {
    for (std::string ignored; ReceiveMore(socket_, ignored);)
        ignored.clear();
}

struct HttpServer::State {
    Handler handler;
    LoopbackPort port;
    std::thread acceptor;
    std::vector<std::thread> servers;

    std::mutex mutex;
    std::set<int> openSockets;
    std::vector<HttpRequest> requests;

    void Accept() {
        for (int socket; (socket = accept4(port.socket, nullptr, nullptr, SOCK_CLOEXEC)) >= 0;) {
            const std::lock_guard lock(mutex);
            openSockets.insert(socket);
            servers.emplace_back(&State::Serve, this, socket);
        }
    }

    void Serve(int socket) {
        if (const std::optional<HttpRequest> request = ReceiveRequest(socket)) {
            {
                // Recorded before the handler runs, so a client that has its answer will find the
                // request in Requests. The lock ends first, so a stalling handler does not hold up
                // other connections.
                const std::lock_guard lock(mutex);
                requests.push_back(*request);
            }
            HttpConnection connection(socket);
            handler(*request, connection);
        }
        // Erasing and closing under one lock keeps the destructor from shutting down a number that
        // has been closed and perhaps given out again.
        const std::lock_guard lock(mutex);
        openSockets.erase(socket);
        close(socket);
    }
};

HttpServer::HttpServer(Handler handler) : state_(std::make_unique<State>()) {
    state_->handler = std::move(handler);
    // Listens before the constructor returns, so a client may connect at once.
    listen(state_->port.socket, SOMAXCONN);
    state_->acceptor = std::thread(&State::Accept, state_.get());
}

HttpServer::~HttpServer() {
    // Makes the blocked accept4 fail, which ends the acceptor. Only after its join can no further
    // socket or thread be added.
    shutdown(state_->port.socket, SHUT_RDWR);
    state_->acceptor.join();
    {
        const std::lock_guard lock(state_->mutex);
        for (const int socket : state_->openSockets)
            shutdown(socket, SHUT_RDWR);
    }
    // Joined without the lock, because each thread needs it to finish.
    for (std::thread& server : state_->servers)
        server.join();
}

std::string HttpServer::Url(std::string_view path) const {
    return state_->port.Url(path);
}

std::vector<HttpRequest> HttpServer::Requests() const {
    const std::lock_guard lock(state_->mutex);
    return state_->requests;
}

std::string RefusingUrl(std::string_view path) {
    // Bound, so that nobody else gets the port, but never listening.
    static const LoopbackPort port;
    return port.Url(path);
}

}  // namespace test
