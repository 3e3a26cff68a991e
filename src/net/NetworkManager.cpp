/*
 * Ties one service and one session to the engine's frame loop. InitService must come before
 * Connect, and Connect before Send or Dispose; the Require methods throw when a step was left out.
 * Update drives everything afterwards.
 */
#include "net/NetworkManager.h"

#include <fmt/core.h>

#include "net/MainThreadSyncContext.h"
#include "net/transport/WebSocketService.h"
#include "platform/base/Log.h"

namespace QXGAME::QXBoard {

void NetworkManager::InitService(NetworkProtocol protocol, int /*packetSize*/) {
    // Other protocols leave the current service as it was.
    if (protocol == NetworkProtocol::WebSocket)
        service_ = std::make_shared<WebSocketService>();
}

void NetworkManager::Connect(const std::string& address) {
    StartSession(RequireService().ConnectChannel(address));
}

void NetworkManager::Connect(const IPEndPoint& ipEndPoint) {
    StartSession(RequireService().ConnectChannel(ipEndPoint));
}

void NetworkManager::Send(std::uint16_t opcode) {
    // Logged before the session is checked, so an attempt without one shows up too.
    engine::LogInfo(fmt::format("send message：{}", opcode));
    RequireSession().Send(opcode);
}

void NetworkManager::Dispose() {
    RequireSession().Dispose();
}

void NetworkManager::Update() {
    // Results from other threads are delivered before the service takes its turn.
    MainThreadSyncContext::Instance().Update();
    if (service_)
        service_->Update();
}

void NetworkManager::Awake() {
    // The first call to Instance fixes the main thread, so this must run there before others post.
    MainThreadSyncContext::Instance().MakeCurrent();
}

ServiceBase& NetworkManager::RequireService() const {
    if (!service_)
        throw engine::NullReferenceError("there is no service: call InitService with WebSocket first");
    return *service_;
}

Session& NetworkManager::RequireSession() const {
    if (!session_)
        throw engine::NullReferenceError("there is no session: call Connect first");
    return *session_;
}

void NetworkManager::StartSession(std::shared_ptr<ChannelBase> channel) {
    session_ = QXBoard::Session::Create(std::move(channel));
    session_->Start();
}

}  // namespace QXGAME::QXBoard
