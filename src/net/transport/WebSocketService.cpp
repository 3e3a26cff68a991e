/*
 * Opens one WebSocket channel for each address and remembers the latest only weakly, so the
 * service does not keep it alive.
 */
#include "net/transport/WebSocketService.h"

#include "net/transport/WebSocketChannel.h"
#include "platform/base/Errors.h"
#include "platform/base/Log.h"

namespace QXGAME::QXBoard {

std::shared_ptr<ChannelBase> WebSocketService::ConnectChannel(const IPEndPoint&) {
    throw engine::NotImplementedError("connecting a WebSocket to an IP end point is not implemented");
}

std::shared_ptr<ChannelBase> WebSocketService::ConnectChannel(const std::string& address) {
    auto webSocket = std::make_shared<engine::WebSocket>();
    webSocket->SetRequestHeader("Origin", "http://localhost/");
    const auto made = std::make_shared<WebSocketChannel>(std::move(webSocket), shared_from_this());
    channel = made;
    // Needs the shared_ptr made above: ConnectAsync calls shared_from_this, which throws when no
    // shared_ptr owns the channel.
    made->ConnectAsync(address);
    return made;
}

void WebSocketService::Dispose(ChannelBase& target) {
    engine::LogInfo("WebSocketService Dispose...");
    target.Dispose();
}

}  // namespace QXGAME::QXBoard
