#pragma once

namespace QXGAME::QXBoard {

/// Only WebSocket has a service.
enum class NetworkProtocol { KCP = 0, TCP = 1, WebSocket = 2 };

}  // namespace QXGAME::QXBoard
