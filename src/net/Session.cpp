/*
 * Links one channel to the network manager's callbacks. Create hooks the session to the channel;
 * received data then runs through OnRead to Run, which serves the dispatcher first and the byte
 * handler second. Outgoing messages go straight to the channel. An error is reported to the
 * scripts and then ends in Dispose.
 */
#include "net/Session.h"

#include <array>

#include <fmt/core.h>

#include "core/tools/ByteTools.h"
#include "net/NetworkConst.h"
#include "net/NetworkManager.h"
#include "platform/base/Log.h"

namespace QXGAME::QXBoard {

std::shared_ptr<Session> Session::Create(std::shared_ptr<ChannelBase> aChannel) {
    if (!aChannel)
        throw engine::NullReferenceError("a session needs a channel");
    std::shared_ptr<Session> session(new Session(aChannel));
    // The callbacks own the session and the session owns the channel, so they keep each other
    // alive. With a channel that has already failed, this cycle is never formed.
    if (!aChannel->HasFailed()) {
        aChannel->ConnectCallback.Add([session](ChannelBase&, int code) { session->OnConnect(code); });
        aChannel->ErrorCallback.Add([session](ChannelBase&, int code) { session->OnError(code); });
        aChannel->ReadCallback.Add([session](engine::MemoryStream& stream) { session->OnRead(stream); });
    }
    return session;
}

engine::Ref<NetworkManager> Session::Network() const {
    return NetworkManager::Instance();
}

void Session::Dispose() {
    if (Error() != 0)
        engine::LogError(fmt::format("session dispose: ErrorCode: {0}", Error()));
    channel->Service().Dispose(*channel);
}

void Session::OnRead(engine::MemoryStream& stream) {
    engine::RunLoggingErrors([&] { Run(stream); });
}

void Session::Send(std::uint16_t opcode) {
    std::array<std::uint8_t, NetworkConst::Packet::OpcodeIdLength> opcodeBytes;
    ByteTools::WriteTo(opcodeBytes, 0, opcode);
    Send(opcodeBytes);
}

void Session::Send(engine::ByteView buffers) {
    const std::shared_ptr<engine::MemoryStream> stream = Stream();
    stream->Assign(buffers);
    Send(*stream);
}

void Session::OnConnect(int code) {
    // The scripts get ERR_Success whatever the channel passed; `code` reaches only the log.
    if (const auto& callback = Network()->OnConnect)
        engine::RunLoggingErrors([&] { callback(NetworkConst::ErrorCode::ERR_Success); });
    engine::LogInfo(fmt::format("OnConnect{}", code));
}

void Session::OnError(int code) {
    // What the callback throws is caught here, so that the channel is still disposed below.
    engine::RunLoggingErrors([&] {
        if (const auto& callback = Network()->OnError)
            callback(code);
    });
    engine::LogError(fmt::format("OnError:{}", code));
    Dispose();
}

void Session::Run(engine::MemoryStream& stream) {
    stream.SetPosition(0);
    // A copy of its own, which the dispatcher views first and the handler then takes over by move;
    // the order cannot be swapped.
    engine::Bytes bytes(stream.Data().begin(), stream.Data().end());
    const engine::Ref<NetworkManager> network = Network();
    // The local pointer keeps the dispatcher alive even if Dispatch replaces the manager's one.
    if (const std::shared_ptr<IMessageDispatcher> dispatcher = network->MessageDispatcher)
        dispatcher->Dispatch(*this, bytes);
    if (network->ReceiveBytesHandle)
        network->ReceiveBytesHandle(std::move(bytes));
}

}  // namespace QXGAME::QXBoard
