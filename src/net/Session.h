#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "net/transport/ChannelBase.h"
#include "platform/base/Ref.h"

namespace QXGAME::QXBoard {

class NetworkManager;

/// One connection as the scripts see it: it passes the reports of its channel on to the network manager's
/// callbacks, and disposes the channel on any error. Main thread only.
class Session {
public:
    /// The channel keeps the session alive until it has reported its error. Throws NullReferenceError.
    static std::shared_ptr<Session> Create(std::shared_ptr<ChannelBase> aChannel);

    engine::Ref<NetworkManager> Network() const;

    int Error() const { return channel->Error; }
    void SetError(int error) { channel->Error = error; }
    std::optional<IPEndPoint> RemoteAddress() const { return channel->RemoteAddress; }
    QXBoard::ChannelType ChannelType() const { return channel->ChannelType(); }
    std::shared_ptr<engine::MemoryStream> Stream() const { return channel->Stream(); }

    void Start() { channel->Start(); }

    /// Closes this session's own channel, whatever has been connected since.
    void Dispose();

    /// Hands all of the stream to the manager's dispatcher and then to its handler, and logs what they throw.
    void OnRead(engine::MemoryStream& stream);

    // Each sends one message of exactly these bytes, the opcode low byte first. Before the connect they are
    // queued; after the dispose they throw StateError.
    void Send(std::uint16_t opcode);
    void Send(const engine::MemoryStream& stream) { channel->Send(stream); }
    void Send(engine::ByteView buffers);

private:
    explicit Session(std::shared_ptr<ChannelBase> aChannel) : channel(std::move(aChannel)) {}

    void OnConnect(int code);
    void OnError(int code);
    void Run(engine::MemoryStream& stream);

    const std::shared_ptr<ChannelBase> channel;
};

}  // namespace QXGAME::QXBoard
