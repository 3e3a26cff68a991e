#pragma once

#include "net/messages/IMessageDispatcher.h"

namespace QXGAME::QXBoard {

class OuterMessageDispatcher final : public IMessageDispatcher {
public:
    /// Logs the opcode in the first two bytes. A shorter message is a RangeError.
    void Dispatch(Session& session, engine::ByteView buffer) override;
};

}  // namespace QXGAME::QXBoard
