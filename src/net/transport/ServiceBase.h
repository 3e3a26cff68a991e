#pragma once

#include <memory>
#include <string>

#include "net/transport/ChannelBase.h"

namespace QXGAME::QXBoard {

/// Makes the channels of one protocol. It must be held by a shared_ptr, which its channels share.
class ServiceBase : public std::enable_shared_from_this<ServiceBase> {
public:
    virtual ~ServiceBase() = default;

    /// The channel that it made last, for as long as that is in use.
    virtual std::shared_ptr<ChannelBase> GetChannel() const = 0;

    // These return at once, with a channel that is still connecting. Earlier channels go on running.
    virtual std::shared_ptr<ChannelBase> ConnectChannel(const IPEndPoint& ipEndPoint) = 0;
    virtual std::shared_ptr<ChannelBase> ConnectChannel(const std::string& address) = 0;

    virtual void Update() = 0;

    /// Disposes one of its channels.
    virtual void Dispose(ChannelBase& channel) = 0;

    /// Disposes the channel that it made last.
    void Dispose() {
        if (const std::shared_ptr<ChannelBase> channel = GetChannel())
            Dispose(*channel);
    }
};

}  // namespace QXGAME::QXBoard
