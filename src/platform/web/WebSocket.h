#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/base/Bytes.h"

namespace engine {

/// One client connection over ws:// or wss://. No call blocks: the work is done on a thread that all sockets
/// share. A socket belongs to the thread that made it, and every report arrives there, through that thread's
/// SyncContext and never from inside a call on the socket.
///
/// A wss:// peer must show a certificate for the address's host that the system's authorities vouch for.
class WebSocket {
public:
    enum class Ending { ClosedByPeer, MessageTooBig, SendFailed, ReceiveFailed };

    /// Its functions must not throw.
    class Listener {
    public:
        virtual ~Listener() = default;

        /// A whole message, text or binary. The view lasts for the call. A text message that is not UTF-8
        /// fails the connection instead, with status 1007 and ReceiveFailed, as the protocol demands.
        virtual void OnMessage(ByteView message) = 0;

        /// Comes once, after the last message. `cause` is set for the two failures.
        virtual void OnEnd(Ending ending, const std::string& cause) = 0;
    };

    using ConnectReport = std::function<void(const std::optional<std::string>& failure)>;

    /// A longer message is not delivered: the connection is closed with status 1009.
    static constexpr std::size_t kMaxMessageSize = 65535;

    /// Throws StateError on a thread without a SyncContext.
    WebSocket();
    WebSocket(const WebSocket&) = delete;
    WebSocket& operator=(const WebSocket&) = delete;
    ~WebSocket();

    /// Adds a header to the opening request. Call it before Connect.
    void SetRequestHeader(std::string name, std::string value);

    /// Call it once. Every failure goes to the report, a bad address included.
    void Connect(std::string url, ConnectReport report);

    /// Starts reading from the connected socket, and keeps the listener alive until its OnEnd. Reading pauses
    /// while many messages wait for the listener, which holds back a peer that sends faster than it listens.
    void Receive(std::shared_ptr<Listener> listener);

    /// Queues one binary message on the connected socket.
    void Send(Bytes message);

    /// Drops the connection without a closing handshake; messages that were already sent get a moment to
    /// leave. A connect that has not been reported fails, and a listener hears nothing more but
    /// ReceiveFailed.
    void Abort();

private:
    class Connection;

    std::shared_ptr<Connection> connection_;
};

}  // namespace engine
