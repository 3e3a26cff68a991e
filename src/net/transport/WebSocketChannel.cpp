/*
 * Carries a channel's messages over an engine::WebSocket. An outgoing connection passes through
 * ConnectAsync, OnConnectFinished and Start before its connect event, while an accepted one is
 * connected from construction and needs only Start. Messages sent earlier wait in the queue, which
 * Start empties in order. The socket reports through OnMessage and OnEnd, and OnEnd turns the way
 * the connection ended into an error code.
 */
#include "net/transport/WebSocketChannel.h"

#include <utility>

#include "net/NetworkConst.h"
#include "platform/base/Errors.h"
#include "platform/base/Log.h"

namespace QXGAME::QXBoard {

using Code = NetworkConst::ErrorCode;
using Ending = engine::WebSocket::Ending;

WebSocketChannel::WebSocketChannel(std::shared_ptr<engine::WebSocket> webSocket,
                                   std::shared_ptr<ServiceBase> service)
    : ChannelBase(std::move(service), ChannelType::Connect), webSocket(std::move(webSocket)) {}

WebSocketChannel::WebSocketChannel(ListenerWebSocketContext context, std::shared_ptr<ServiceBase> service)
    : ChannelBase(std::move(service), ChannelType::Accept),
      WebSocketContext(context),
      webSocket(context.WebSocket),
      isConnected(true) {}

void WebSocketChannel::ConnectAsync(std::string url) {
    webSocket->Connect(std::move(url), [self = shared_from_this()](const auto& failure) {
        self->OnConnectFinished(failure);
    });
}

void WebSocketChannel::Start() {
    // The order of these tests matters: a call before the connection is up leaves isStarted_
    // false, so the Start in OnConnectFinished still takes effect.
    if (!isConnected || std::exchange(isStarted_, true))
        return;
    webSocket->Receive(shared_from_this());
    for (engine::Bytes& payload : std::exchange(queue, {}))
        webSocket->Send(std::move(payload));
}

void WebSocketChannel::Send(const engine::MemoryStream& stream) {
    if (isDisposed_)
        throw engine::StateError("the channel is disposed");
    engine::Bytes payload(stream.Data().begin(), stream.Data().end());
    if (isStarted_)
        webSocket->Send(std::move(payload));
    else
        queue.push_back(std::move(payload));
}

void WebSocketChannel::Dispose() {
    if (std::exchange(isDisposed_, true))
        return;
    webSocket->Abort();
    queue.clear();
    memoryStream->Close();
}

void WebSocketChannel::OnConnectFinished(const std::optional<std::string>& failure) {
    if (failure) {
        engine::LogError("WebSocket connect failed: " + *failure);
        return OnError(Code::ERR_WebsocketConnectError);
    }
    isConnected = true;
    Start();
    // A listener that throws turns the successful connect into a connect error.
    if (!engine::RunLoggingErrors([&] { OnConnect(Code::ERR_Success); }))
        OnError(Code::ERR_WebsocketConnectError);
}

void WebSocketChannel::OnMessage(engine::ByteView message) {
    // An exception from a read listener does not reach the socket: it is logged and ends the
    // channel with ERR_WebsocketRecvError.
    try {
        recvStream.Assign(message);
        OnRead(recvStream);
    } catch (const std::exception& error) {
        OnEnd(Ending::ReceiveFailed, error.what());
    }
}

void WebSocketChannel::OnEnd(Ending ending, const std::string& cause) {
    // OnError would ignore a second end too, but returning here also spares its log line.
    if (HasFailed())
        return;
    switch (ending) {
        case Ending::ClosedByPeer:
            return OnError(Code::ERR_WebsocketPeerReset);
        case Ending::MessageTooBig:
            return OnError(Code::ERR_WebsocketMessageTooBig);
        case Ending::SendFailed:
            engine::LogError("WebSocket send failed: " + cause);
            return OnError(Code::ERR_WebsocketSendError);
        case Ending::ReceiveFailed:
            engine::LogWarning("WebSocket receive failed: " + cause);
            return OnError(Code::ERR_WebsocketRecvError);
    }
}

}  // namespace QXGAME::QXBoard
