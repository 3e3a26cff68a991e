/*
 * Runs blocking WebSocket connections over loopback for tests: one thread accepts, and each
 * connection gets a thread that does the TLS handshake if there is one, then the HTTP upgrade,
 * then the test's handler. Messages come in through Beast's stream, but frames go out as bytes
 * built by Frame and written to the transport beneath it, so a test controls each byte it sends.
 * Blocked calls are ended from outside by shutting sockets down through their descriptors. The
 * destructor relies on this to join the threads.
 */
#include "support/websocket/WebSocketServer.h"

#include <list>
#include <thread>

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/read.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http/read.hpp>
#include <boost/beast/websocket/ssl.hpp>
#include <boost/beast/websocket/stream.hpp>
#include <fmt/core.h>
#include <gtest/gtest.h>

namespace test {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
using asio::ip::tcp;

// The transport is a plain socket or a TLS stream around one. It is held by reference, so it must
// outlive the peer.
template <class Transport>
class Peer final : public WebSocketPeer {
public:
    explicit Peer(Transport& transport) : stream_(transport) {}

    void Serve(const WebSocketServer::Handler& handler) {
        beast::http::request<beast::http::empty_body> request;
        // The request is read here rather than by accept, so that its target and headers can be
        // kept for the handler.
        beast::http::read(stream_.next_layer(), buffer_, request, error_);
        if (!error_)
            stream_.accept(request, error_);
        if (error_)
            return;
        target = request.target();
        // A header that is sent twice keeps its last value.
        for (const auto& field : request)
            headers[field.name_string()] = field.value();
        handler(*this);
    }

    std::optional<std::string> Read() override {
        buffer_.clear();
        stream_.read(buffer_, error_);
        if (error_)
            return std::nullopt;
        // A text message is recorded as a failure but is still returned, so the handler carries
        // on.
        EXPECT_TRUE(stream_.got_binary());
        return std::string(static_cast<const char*>(buffer_.data().data()), buffer_.size());
    }

    std::string CloseReason() const override {
        return fmt::format("{} {}", stream_.reason().code, stream_.reason().reason.c_str());
    }

    bool SendRaw(std::string_view bytes) override {
        // This goes around the WebSocket stream, which would add framing of its own.
        asio::write(stream_.next_layer(), asio::buffer(bytes), error_);
        return !error_;
    }

    void PingAndWait() override {
        SendRaw(Frame("", Opcode::Ping));
        // An empty pong from a client is two header bytes and a four-byte mask. Any other bytes
        // from the client would be taken for it, hence the rule that the client has nothing else
        // to say.
        char emptyMaskedPong[6];
        asio::read(stream_.next_layer(), asio::buffer(emptyMaskedPong), error_);
    }

    void Stall() override {
        // Reading beneath the WebSocket stream keeps Beast from seeing a close message and
        // answering it.
        for (char ignored[4096]; !error_;)
            stream_.next_layer().read_some(asio::buffer(ignored), error_);
    }

private:
    beast::websocket::stream<Transport&, false> stream_;
    beast::flat_buffer buffer_;
    beast::error_code error_;
};

}  // namespace

bool WebSocketPeer::Send(std::string_view message) {
    return SendRaw(Frame(message));
}

void WebSocketPeer::Echo() {
    // The result of Send is not needed, since the next Read ends the loop once the client has
    // gone.
    while (const std::optional<std::string> message = Read())
        Send(*message);
}

std::string Frame(std::string_view payload, Opcode opcode, bool isLast) {
    const std::size_t size = payload.size();
    // Sizes below 126 fit in the second byte; 126 and 127 there announce a length of two or eight
    // bytes. A payload of 300 gives 126, then 1 and 44, as 300 is 1 * 256 + 44.
    const int lengthBytes = size < 126 ? 0 : size < 65536 ? 2 : 8;
    std::string frame{static_cast<char>((isLast ? 0x80 : 0) | static_cast<int>(opcode)),
                      static_cast<char>(lengthBytes == 0   ? size
                                        : lengthBytes == 2 ? 126
                                                           : 127)};
    for (int i = lengthBytes - 1; i >= 0; --i)
        frame += static_cast<char>(size >> (8 * i));
    return frame.append(payload);
}

struct WebSocketServer::State {
    struct Connection {
        int socket;  ///< A duplicate, for cutting the connection from another thread.
        std::thread thread;
    };

    void Accept() {
        for (beast::error_code error;;) {
            tcp::socket socket = acceptor.accept(error);
            if (error)
                return;
            // Taken before the socket moves into its thread. The duplicate stays open when that
            // thread closes its own descriptor, so the destructor can't hit a number that has been
            // reused.
            const int duplicate = dup(socket.native_handle());
            connections.push_back(
                {duplicate, std::thread(&State::Serve, this, std::move(socket), duplicate)});
        }
    }

    void Serve(tcp::socket socket, int duplicate) {
        beast::error_code error;
        socket.set_option(tcp::no_delay(true), error);
        if (tls) {
            asio::ssl::stream<tcp::socket&> secured(socket, *tls);
            secured.handshake(asio::ssl::stream_base::server, error);
            if (!error)
                Peer(secured).Serve(handler);
        } else {
            Peer(socket).Serve(handler);
        }
        // Closing the socket would not end the connection while the duplicate is open, so the
        // client would wait on. The shutdown ends it for both descriptors.
        shutdown(duplicate, SHUT_RDWR);
    }

    Handler handler;
    asio::io_context io;
    // Port 0 lets the system choose a free one, which is read back below.
    tcp::acceptor acceptor{io, {asio::ip::address_v4::loopback(), 0}};
    const int port = acceptor.local_endpoint().port();
    std::optional<asio::ssl::context> tls;
    std::list<Connection> connections;
    std::thread accepting;
};

WebSocketServer::WebSocketServer(Handler handler, const std::string& certificate)
    : state_(std::make_unique<State>()) {
    state_->handler = std::move(handler);
    if (!certificate.empty()) {
        state_->tls.emplace(asio::ssl::context::tls_server);
        state_->tls->use_certificate_chain_file(certificate);
        state_->tls->use_private_key_file(certificate, asio::ssl::context::pem);
    }
    // Started last, because connection threads read the handler and the TLS context without a
    // lock.
    state_->accepting = std::thread(&State::Accept, state_.get());
}

WebSocketServer::~WebSocketServer() {
    // Makes the blocked accept return an error, which ends the accepting thread.
    shutdown(state_->acceptor.native_handle(), SHUT_RDWR);
    // After this nothing adds to the connections, so the list can be walked without a lock.
    state_->accepting.join();
    for (State::Connection& connection : state_->connections) {
        shutdown(connection.socket, SHUT_RDWR);
        connection.thread.join();
        close(connection.socket);
    }
}

int WebSocketServer::Port() const {
    return state_->port;
}

std::string WebSocketServer::Url(std::string_view host) const {
    return fmt::format("{}://{}:{}", state_->tls ? "wss" : "ws", host, Port());
}

void ReadWithBareClient(int port, std::size_t count) {
    asio::io_context io;
    tcp::socket socket(io);
    socket.connect({asio::ip::address_v4::loopback(), static_cast<std::uint16_t>(port)});
    beast::websocket::stream<tcp::socket&, false> stream(socket);
    stream.handshake("127.0.0.1", "/");
    for (beast::flat_buffer buffer; count > 0; --count) {
        stream.read(buffer);
        // Each read appends to the buffer, so it is emptied between messages.
        buffer.clear();
    }
}

}  // namespace test
