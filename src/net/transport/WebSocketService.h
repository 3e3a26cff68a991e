#pragma once

#include "net/transport/ServiceBase.h"

namespace QXGAME::QXBoard {

class WebSocketService final : public ServiceBase {
public:
    std::shared_ptr<ChannelBase> GetChannel() const override { return channel.lock(); }

    /// Throws NotImplementedError.
    std::shared_ptr<ChannelBase> ConnectChannel(const IPEndPoint& ipEndPoint) override;

    /// `address` begins with ws:// or wss://. A bad one is reported by the channel, like any failed connect.
    std::shared_ptr<ChannelBase> ConnectChannel(const std::string& address) override;

    void Update() override {}

    using ServiceBase::Dispose;
    void Dispose(ChannelBase& target) override;

private:
    std::weak_ptr<ChannelBase> channel;
};

}  // namespace QXGAME::QXBoard
