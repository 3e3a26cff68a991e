/*
 * Logs the opcode of a received message and leaves the bytes as they are for the handler that
 * follows.
 */
#include "net/messages/OuterMessageDispatcher.h"

#include <fmt/core.h>

#include "net/ByteBuffer.h"
#include "platform/base/Log.h"

namespace QXGAME::QXBoard {

void OuterMessageDispatcher::Dispatch(Session&, engine::ByteView buffer) {
    engine::LogInfo(fmt::format("receive msg：{}", ByteBuffer(buffer).ReadShort()));
}

}  // namespace QXGAME::QXBoard
