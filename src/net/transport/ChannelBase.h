#pragma once

#include <memory>
#include <optional>

#include "core/tools/IPEndPoint.h"
#include "platform/base/Event.h"
#include "platform/base/MemoryStream.h"

namespace QXGAME::QXBoard {

class ServiceBase;

enum class ChannelType { Connect = 0, Accept = 1 };

/// The transport of one connection. It reports one error at most, which is the last that it says: it then
/// drops its listeners, so they may hold the channel. Main thread only.
class ChannelBase {
public:
    ChannelBase(const ChannelBase&) = delete;
    ChannelBase& operator=(const ChannelBase&) = delete;
    virtual ~ChannelBase() = default;

    QXBoard::ChannelType ChannelType() const { return channelType_; }
    ServiceBase& Service() const { return *service_; }
    bool HasFailed() const { return hasFailed_; }

    /// The reusable stream for outgoing messages. It is closed once the channel is disposed.
    virtual std::shared_ptr<engine::MemoryStream> Stream() const = 0;

    /// Begins to receive and send, if the channel is connected.
    virtual void Start() = 0;

    /// Sends all of the stream as one message. The stream may be reused at once.
    virtual void Send(const engine::MemoryStream& stream) = 0;

    /// Closes the connection; may be repeated. A channel that has not failed yet reports its error later.
    virtual void Dispose() = 0;

    int Error = 0;  ///< The code of the failure, from NetworkConst::ErrorCode.
    std::optional<IPEndPoint> RemoteAddress;

    engine::Event<ChannelBase&, int> ConnectCallback;
    engine::Event<ChannelBase&, int> ErrorCallback;
    engine::Event<engine::MemoryStream&> ReadCallback;

protected:
    ChannelBase(std::shared_ptr<ServiceBase> service, QXBoard::ChannelType channelType);

    void OnConnect(int code);
    void OnRead(engine::MemoryStream& stream) { ReadCallback.Raise(stream); }

    /// Logs what a listener throws.
    void OnError(int e);

private:
    std::shared_ptr<ServiceBase> service_;
    QXBoard::ChannelType channelType_;
    bool hasFailed_ = false;
};

}  // namespace QXGAME::QXBoard
