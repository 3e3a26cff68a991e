#pragma once

#include "platform/base/Bytes.h"

namespace QXGAME::QXBoard {

class Session;

/// Sees each received message before the scripts do. What it throws is logged, and they then miss it.
class IMessageDispatcher {
public:
    virtual ~IMessageDispatcher() = default;

    virtual void Dispatch(Session& session, engine::ByteView buffer) = 0;
};

}  // namespace QXGAME::QXBoard
