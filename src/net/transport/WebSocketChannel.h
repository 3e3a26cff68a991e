#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "net/transport/ChannelBase.h"
#include "platform/web/WebSocket.h"

namespace QXGAME::QXBoard {

/// What a listener hands over for a connection that it has accepted.
struct ListenerWebSocketContext {
    std::shared_ptr<engine::WebSocket> WebSocket;  ///< Open, and not receiving yet.
};

/// A channel whose every message is one WebSocket message. It must be held by a shared_ptr, and keeps itself
/// alive from ConnectAsync or Start until it has reported its error.
class WebSocketChannel final : public ChannelBase,
                               public engine::WebSocket::Listener,
                               public std::enable_shared_from_this<WebSocketChannel> {
public:
    WebSocketChannel(std::shared_ptr<engine::WebSocket> webSocket, std::shared_ptr<ServiceBase> service);
    WebSocketChannel(ListenerWebSocketContext context, std::shared_ptr<ServiceBase> service);

    /// On success the channel starts and then reports the connect.
    void ConnectAsync(std::string url);

    std::shared_ptr<engine::MemoryStream> Stream() const override { return memoryStream; }
    void Start() override;

    /// Messages wait for the start. Throws StateError once the channel is disposed.
    void Send(const engine::MemoryStream& stream) override;

    /// The error that follows is ERR_WebsocketRecvError, or ERR_WebsocketConnectError while connecting.
    void Dispose() override;

    const std::optional<ListenerWebSocketContext> WebSocketContext;

private:
    void OnConnectFinished(const std::optional<std::string>& failure);
    void OnMessage(engine::ByteView message) override;
    void OnEnd(engine::WebSocket::Ending ending, const std::string& cause) override;

    std::shared_ptr<engine::WebSocket> webSocket;
    std::vector<engine::Bytes> queue;  ///< What was sent before the start.
    std::shared_ptr<engine::MemoryStream> memoryStream = std::make_shared<engine::MemoryStream>();
    engine::MemoryStream recvStream;
    bool isConnected = false;
    bool isStarted_ = false;
    bool isDisposed_ = false;
};

}  // namespace QXGAME::QXBoard
