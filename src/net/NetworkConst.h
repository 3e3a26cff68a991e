#pragma once

namespace QXGAME::QXBoard {

struct NetworkConst {
    /// The codes that the client shares with its servers.
    struct ErrorCode {
        static constexpr int ERR_Success = 0;
        static constexpr int ERR_MyErrorCode = 100000;
        static constexpr int ERR_NotFoundActor = 100002;
        static constexpr int ERR_ActorNoMailBoxComponent = 100003;
        static constexpr int ERR_ActorRemove = 100004;
        static constexpr int ERR_PacketParserError = 100005;
        static constexpr int ERR_ConnectGateKeyError = 100006;
        static constexpr int ERR_ReloadFail = 102003;
        static constexpr int ERR_KcpCantConnect = 102005;
        static constexpr int ERR_KcpChannelTimeout = 102006;
        static constexpr int ERR_KcpRemoteDisconnect = 102007;
        static constexpr int ERR_PeerDisconnect = 102008;
        static constexpr int ERR_SocketCantSend = 102009;
        static constexpr int ERR_SocketError = 102010;
        static constexpr int ERR_KcpWaitSendSizeTooLarge = 102011;
        static constexpr int ERR_WebsocketPeerReset = 103001;  ///< The peer sent a close message.
        static constexpr int ERR_WebsocketMessageTooBig =
            103002;  ///< A received message reached 65536 bytes.
        static constexpr int ERR_WebsocketError = 103003;
        static constexpr int ERR_WebsocketConnectError = 103004;
        static constexpr int ERR_WebsocketSendError = 103005;
        static constexpr int ERR_WebsocketRecvError =
            103006;  ///< Also the last report of a disposed channel.
        static constexpr int ERR_Exception = 200000;
        static constexpr int ERR_AccountOrPasswordError = 200102;
    };

    /// Sizes and offsets in a packet, in bytes.
    struct Packet {
        static constexpr int PacketSizeLength2 = 2;
        static constexpr int PacketSizeLength4 = 4;
        static constexpr int MinPacketSize = 2;
        static constexpr int OpcodeIndex = 0;
        static constexpr int MessageIndex = 2;
        static constexpr int OpcodeIdLength = 2;
        static constexpr int OriginIdLength = 8;
    };
};

}  // namespace QXGAME::QXBoard
