#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace test {

/// The server's end of one WebSocket connection. Calls block. It is dropped, without a close message, when
/// the handler returns.
class WebSocketPeer {
public:
    virtual ~WebSocketPeer() = default;

    /// The next message. Nothing once the client has closed or gone; a text message fails the test.
    virtual std::optional<std::string> Read() = 0;

    /// The status and the description of the client's close message, as in "1000 bye", once Read has met it.
    virtual std::string CloseReason() const = 0;

    /// Sends the bytes as they are: see Frame. False once the client has gone.
    virtual bool SendRaw(std::string_view bytes) = 0;

    /// Returns once the client has read all that was sent before. It must have nothing else to say.
    virtual void PingAndWait() = 0;

    /// Reads and answers nothing, close messages included, until the client hangs up.
    virtual void Stall() = 0;

    bool Send(std::string_view message);

    /// Sends every message back until the client goes.
    void Echo();

    std::string target;
    std::map<std::string, std::string> headers;  ///< Of the opening request, by name as sent.
};

enum class Opcode { Continuation = 0, Text = 1, Binary = 2, Close = 8, Ping = 9 };

/// A frame as a server sends it.
std::string Frame(std::string_view payload, Opcode opcode = Opcode::Binary, bool isLast = true);

/// A real WebSocket server on a free port of the loopback interface. Each connection's handler runs on a
/// thread of its own.
class WebSocketServer {
public:
    using Handler = std::function<void(WebSocketPeer&)>;

    /// With a `certificate`, a PEM file that holds the key too, it speaks TLS.
    explicit WebSocketServer(Handler handler, const std::string& certificate = {});

    /// Cuts the open connections and waits for their handlers.
    ~WebSocketServer();

    int Port() const;
    std::string Url(std::string_view host = "127.0.0.1") const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

/// The benchmarks' baseline: connects, and reads that many messages in a plain blocking loop.
void ReadWithBareClient(int port, std::size_t count);

}  // namespace test
