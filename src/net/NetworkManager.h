#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "core/MonoSingleton.h"
#include "net/NetworkProtocol.h"
#include "net/Session.h"
#include "net/messages/IMessageDispatcher.h"
#include "net/messages/IMessagePacker.h"
#include "net/transport/ServiceBase.h"

namespace QXGAME::QXBoard {

/// The scripts' entry to the network. The callbacks hear every session that is still running, not only the
/// current one, and only during Update.
class NetworkManager final : public MonoSingleton<NetworkManager> {
public:
    std::shared_ptr<ServiceBase> Service() const { return service_; }
    std::shared_ptr<QXBoard::Session> Session() const { return session_; }

    /// Replaces the service if the protocol is WebSocket, and does nothing otherwise.
    void InitService(NetworkProtocol protocol, int packetSize);

    // Each makes a new session the current one, and leaves the earlier one running. Without a service they
    // throw NullReferenceError.
    void Connect(const std::string& address);
    void Connect(const IPEndPoint& ipEndPoint);

    // These act on the current session. Without one they throw NullReferenceError.
    void Send(std::uint16_t opcode);
    void Dispose();

    void Update() override;

    std::shared_ptr<IMessagePacker> MessagePacker;
    std::shared_ptr<IMessageDispatcher> MessageDispatcher;

    engine::Callback<void(int)> OnConnect;
    engine::Callback<void(int)> OnError;  ///< Runs before the failed channel is disposed.
    engine::Callback<void(engine::Bytes)> ReceiveBytesHandle;

private:
    void Awake() override;

    ServiceBase& RequireService() const;
    QXBoard::Session& RequireSession() const;
    void StartSession(std::shared_ptr<ChannelBase> channel);

    std::shared_ptr<ServiceBase> service_;
    std::shared_ptr<QXBoard::Session> session_;
};

}  // namespace QXGAME::QXBoard
