/*
 * Exposes the network manager, its protocol enumeration and its sessions to Lua. A script gets the
 * manager from the accessor `QXNetworkManager`, and a session from the manager's Session property
 * or from the session constructor. Overloaded C++ functions share one script name, and lua::Pick
 * tells them apart by a parameter type.
 */
#include "bindings/Bind.h"
#include "bindings/net/NetBindings.h"
#include "net/NetworkManager.h"

namespace bindings {
namespace {

using engine::MemoryStream;
using QXGAME::QXBoard::IPEndPoint;
using QXGAME::QXBoard::NetworkManager;
using QXGAME::QXBoard::NetworkProtocol;
using QXGAME::QXBoard::Session;

/// What it takes to fill `session.Stream` and send it.
void BindMemoryStream(lua::State& state) {
    // Length is read-only here, so a script that wants another length calls SetLength, while
    // Position can be assigned directly through its setter.
    lua::Class<MemoryStream>(state, "Engine.MemoryStream")
        .ReadOnly("Length", &MemoryStream::Length)
        .Property("Position", &MemoryStream::Position, &MemoryStream::SetPosition)
        .Method("SetLength", &MemoryStream::SetLength)
        .Method("Write", &MemoryStream::Write)
        .Method("ToArray", [](MemoryStream& stream) {
            // The range runs from the beginning to the end of Data(), and Position is not
            // consulted, so a script need not rewind the stream before it calls ToArray.
            return engine::Bytes(stream.Data().begin(), stream.Data().end());
        });
}

}  // namespace

void BindNetworkManagerAccessor(lua::State& state) {
    BindAccessor<NetworkManager>(state, "QXNetworkManager");
}

void BindNetworkManager(lua::State& state) {
    // The type of the address decides which Connect runs: a string takes the first overload, an
    // IPEndPoint the second. The three handlers are write-only, so a script can install one but
    // cannot read the earlier one back to restore it later.
    lua::Class<NetworkManager>(state, "QXGAME.QXBoard.NetworkManager")
        .Method("Connect", lua::Pick<const std::string&>(&NetworkManager::Connect))
        .Method("Connect", lua::Pick<const IPEndPoint&>(&NetworkManager::Connect))
        .Method("Dispose", &NetworkManager::Dispose)
        .Method("InitService", &NetworkManager::InitService)
        .Method("Send", &NetworkManager::Send)
        .Method("Update", &NetworkManager::Update)
        .Property("MessageDispatcher", &NetworkManager::MessageDispatcher)
        .Property("MessagePacker", &NetworkManager::MessagePacker)
        .WriteOnly("OnConnect", &NetworkManager::OnConnect)
        .WriteOnly("OnError", &NetworkManager::OnError)
        .WriteOnly("ReceiveBytesHandle", &NetworkManager::ReceiveBytesHandle)
        .ReadOnly("Service", &NetworkManager::Service)
        .ReadOnly("Session", &NetworkManager::Session);
}

void BindNetworkProtocol(lua::State& state) {
    lua::Enum<NetworkProtocol>(state, "NetworkProtocol",
                               {{"KCP", NetworkProtocol::KCP},
                                {"TCP", NetworkProtocol::TCP},
                                {"WebSocket", NetworkProtocol::WebSocket}});
}

void BindNetworkConst(lua::State& state) {
    lua::Namespace(state, "NetworkConst");
}

void BindSession(lua::State& state) {
    // The Stream property below hands out a MemoryStream, and this call is what registers that
    // class. Without it a script could reach the stream but would have no bound methods to fill it
    // with.
    BindMemoryStream(state);
    // Scripts create sessions through the factory Session::Create, not through a C++ constructor.
    // Send accepts a 16-bit number, a memory stream or a view of bytes, and each form needs its
    // own Pick because the name alone is ambiguous in C++.
    lua::Class<Session>(state, "Session")
        .Constructor(&Session::Create)
        .Method("Dispose", &Session::Dispose)
        .Method("OnRead", &Session::OnRead)
        .Method("Send", lua::Pick<std::uint16_t>(&Session::Send))
        .Method("Send", lua::Pick<const MemoryStream&>(&Session::Send))
        .Method("Send", lua::Pick<engine::ByteView>(&Session::Send))
        .Method("Start", &Session::Start)
        .ReadOnly("ChannelType", &Session::ChannelType)
        .Property("Error", &Session::Error, &Session::SetError)
        .ReadOnly("Network", &Session::Network)
        .ReadOnly("RemoteAddress", &Session::RemoteAddress)
        .ReadOnly("Stream", &Session::Stream);
}

}  // namespace bindings
