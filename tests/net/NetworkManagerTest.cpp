/*
 * Connects the network manager to local WebSocket and HTTP servers and checks which events the
 * script hears, in which order, and what is logged. Listen installs handlers that append to the
 * Lua table events, Connect starts a connection, and Hear steps frames until enough has arrived
 * and empties the table. Peer functions run alongside the test, so they hand back results through
 * promises or an atomic. A test that provokes failures usually ends by taking their log lines with
 * ExpectLogged.
 */
#include <atomic>
#include <cstdlib>
#include <future>
#include <thread>
#include <utility>

#include <fmt/core.h>

#include "net/NetworkManager.h"
#include "net/messages/OuterMessageDispatcher.h"
#include "support/Folders.h"
#include "support/Frames.h"
#include "support/Logs.h"
#include "support/Programs.h"
#include "support/http/HttpServer.h"
#include "support/lua/LuaTest.h"
#include "support/websocket/WebSocketServer.h"

namespace QXGAME::QXBoard {
namespace {

using namespace std::chrono_literals;
using test::Frame;
using test::Opcode;
using test::WebSocketPeer;
using test::WebSocketServer;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Pair;
using Events = std::vector<std::string>;

void Echo(WebSocketPeer& peer) {
    peer.Echo();
}

class NetworkManagerTest : public test::LuaTest {
protected:
    NetworkManagerTest() { Listen(); }

    /// Has the script note all that it hears in `events`.
    void Listen() {
        // Looks the manager up again, so it also serves after a relaunch, when the script starts
        // anew. Data of more than 99 bytes is noted by its size alone, as in "65535 bytes".
        Run(R"lua(
            net, events = QXNetworkManager.Instance, {}
            function note(event) events[#events + 1] = event end
            net:InitService(NetworkProtocol.WebSocket, 2)
            net.OnConnect = function(code) note("connect " .. code) end
            net.OnError = function(code) note("error " .. code) end
            net.ReceiveBytesHandle = function(bytes) note(#bytes > 99 and #bytes .. " bytes" or bytes:ToString()) end
        )lua");
    }

    // Returns before the connection is up, so a test may still replace handlers or queue messages.
    // The result comes later as a connect or error event.
    void Connect(const std::string& url) {
        SetGlobal("url", url);
        Run("net:Connect(url)");
    }

    /// Steps frames until the script has heard that many things, and takes them.
    Events Hear(int count) {
        EXPECT_TRUE(test::StepUntil([&] { return Eval<int>("#events") >= count; }));
        // Takes the whole table, including events beyond count, so a surplus one shows up in the
        // caller's comparison.
        Events heard = Eval<Events>("events");
        Run("events = {}");
        return heard;
    }

    /// Takes the log lines of exactly `count` failures.
    static void ExpectLogged(int code, int count = 1) {
        EXPECT_EQ(test::TakeErrors(fmt::format("OnError:{}", code)), count);
        EXPECT_EQ(test::TakeErrors(fmt::format("session dispose: ErrorCode: {}", code)), count);
        // These detail lines belong to one code each, so with another code, such as 103001,
        // neither may appear.
        EXPECT_EQ(test::TakeErrors("WebSocket connect failed"), code == 103004 ? count : 0);
        EXPECT_EQ(test::TakeWarnings("WebSocket receive failed"), code == 103006 ? count : 0);
    }
};

TEST_F(NetworkManagerTest, SendsWhatWasQueuedInOrderOnceConnected) {
    std::promise<std::pair<std::string, std::map<std::string, std::string>>> request;
    const WebSocketServer server([&](WebSocketPeer& peer) {
        request.set_value({peer.target, peer.headers});
        peer.Echo();
    });
    Connect(server.Url("localhost") + "/room 1?seat=2#mine");
    // These sends are made before the connection is up, as the missing RemoteAddress shows, and
    // must wait in order. 0x6261 leaves low byte first as "ab" and appears in the log as 25185.
    // The further Start must not disturb the queue, and what OnConnect sends comes after the
    // messages already waiting.
    Run(R"lua(
        local session = net.Session
        net:Send(0x6261)
        session:Send(Engine.Bytes(0))
        session:Send(Engine.Bytes(65535))
        session.Stream:SetLength(0)
        session.Stream:Write("stream")
        session:Send(session.Stream)
        session:Start()
        assert(session.Network == net and session.ChannelType == 0 and session.RemoteAddress == nil)
        net.OnConnect = function(code) note("connect " .. code) session:Send("last") end
    )lua");
    EXPECT_THAT(Hear(6), ElementsAre("connect 0", "ab", "", "65535 bytes", "stream", "last"));

    const auto [target, headers] = request.get_future().get();
    // The space is escaped, and the fragment after # stays with the client.
    EXPECT_EQ(target, "/room%201?seat=2");
    EXPECT_THAT(headers, testing::Contains(Pair("Origin", "http://localhost/")));
    EXPECT_EQ(headers.size(), 6u) << "only the five of the protocol, and Origin";
    for (const char* line : {"send message：25185", "connect success", "OnConnect0"})
        EXPECT_EQ(test::TakeInfos(line), 1) << line;
}

TEST_F(NetworkManagerTest, JoinsFragmentsAndStopsAtThePeersClose) {
    const WebSocketServer server([](WebSocketPeer& peer) {
        // The ping between fragments must not break the message, and the empty continuation adds
        // nothing, so "one " and "text" arrive as one. 03 E8 is close status 1000, and the frame
        // after it must not be delivered.
        peer.SendRaw(Frame("one ", Opcode::Text, false) + Frame("", Opcode::Ping) +
                     Frame("", Opcode::Continuation, false) + Frame("text", Opcode::Continuation) +
                     Frame("\x03\xE8", Opcode::Close) + Frame("too late"));
        peer.Stall();
    });
    Connect(server.Url());
    EXPECT_THAT(Hear(3), ElementsAre("connect 0", "one text", "error 103001"));
    ExpectLogged(103001);
    EXPECT_EQ(Eval<int>("net.Session.Error"), 103001);
    // A session that has ended refuses a send with an error instead of queueing it.
    EXPECT_THAT(ErrorOf("net.Session:Send('x')"), HasSubstr("Session.Send"));
}

TEST_F(NetworkManagerTest, RefusesAMessageOf65536BytesWithStatus1009) {
    const std::string half(32768, 'x');
    // Both forms add up to 2 * 32768 = 65536 bytes, one over the limit. The second never sends a
    // final fragment, so the size has to be checked as the fragments come in.
    for (const std::string& frames : {Frame(half + half), Frame(half, Opcode::Binary, false) +
                                                              Frame(half, Opcode::Continuation, false)}) {
        std::promise<std::string> reason;
        const WebSocketServer server([&](WebSocketPeer& peer) {
            peer.SendRaw(frames);
            peer.Read();
            reason.set_value(peer.CloseReason());
        });
        Connect(server.Url());
        EXPECT_THAT(Hear(2), ElementsAre("connect 0", "error 103002"));
        EXPECT_EQ(reason.get_future().get(), "1009 message size is : 65536");
    }

    // This peer sends 1048576 bytes and does not read the close frame, so the error must be
    // reported without waiting for its reply.
    const WebSocketServer deaf([&](WebSocketPeer& peer) {
        peer.Send(std::string(1 << 20, 'x'));
        peer.Stall();
    });
    Connect(deaf.Url());
    EXPECT_THAT(Hear(2), ElementsAre("connect 0", "error 103002"));
    // Two rounds of the loop and the deaf peer make 3 failures.
    ExpectLogged(103002, 3);
}

TEST_F(NetworkManagerTest, ReportsADroppedConnectionOnce) {
    // The bytes 82 09 announce 9 bytes of binary data, but 4 follow before the connection ends.
    // The complete message is still delivered and the partial one is not.
    const WebSocketServer server([](WebSocketPeer& peer) { peer.SendRaw(Frame("whole") + "\x82\x09half"); });
    Connect(server.Url());
    EXPECT_THAT(Hear(3), ElementsAre("connect 0", "whole", "error 103006"));
    ExpectLogged(103006);
}

TEST_F(NetworkManagerTest, ATextMessageThatIsNotUtf8FailsTheConnectionWithStatus1007) {
    std::promise<std::string> reason;
    const WebSocketServer server([&](WebSocketPeer& peer) {
        // C3 A9 is a complete UTF-8 character, while E9 opens a three-byte sequence that the
        // message does not finish. The first text is delivered, the second ends the connection,
        // and the frame behind it is dropped.
        peer.SendRaw(Frame("caf\xC3\xA9", Opcode::Text) + Frame("caf\xE9", Opcode::Text) + Frame("after"));
        peer.Read();
        reason.set_value(peer.CloseReason());
        peer.Send("too late");
    });
    Connect(server.Url());
    EXPECT_THAT(Hear(3), ElementsAre("connect 0", "caf\xC3\xA9", "error 103006"));
    EXPECT_THAT(reason.get_future().get(), testing::StartsWith("1007"));
    // Gives the data sent after the close some frames in which it could wrongly appear.
    test::StepFrames(10);
    EXPECT_EQ(Eval<int>("#events"), 0);
    ExpectLogged(103006);
}

TEST_F(NetworkManagerTest, ReportsAFailedSendOnce) {
    // More messages than may wait stop the reading, so the send is nearly always the first to notice that the
    // peer has gone.
    std::promise<void> sent;
    {
        // The server lives in this block alone, so it is gone before the large send below.
        const WebSocketServer server([&](WebSocketPeer& peer) {
            peer.Read();
            for (int i = 0; i < 9000; ++i)
                peer.Send("");
            sent.set_value();
        });
        Connect(server.Url());
        Hear(1);
        // Without a receive handler the 9000 empty messages leave no events. The send lets the
        // peer pass its Read and start sending.
        Run("net.ReceiveBytesHandle = nil net:Send(1)");
        sent.get_future().wait();
    }
    Run("net.Session:Send(Engine.Bytes(1 << 24))");
    const Events heard = Hear(1);
    // Either the send or the receive may notice the loss first, and the logged line tells which
    // code to expect. In both cases the script hears one error.
    const int code = test::TakeErrors("WebSocket send failed") == 1 ? 103005 : 103006;
    EXPECT_THAT(heard, ElementsAre(fmt::format("error {}", code)));
    ExpectLogged(code);
}

TEST_F(NetworkManagerTest, EveryFailedConnectIs103004) {
    const test::HttpServer plain([](auto&, test::HttpConnection& connection) { connection.Respond(200); });
    // Dropping the four letters of "http" and putting "ws" in front turns an HTTP address into a
    // WebSocket one. The list covers a refused connection, a server that answers the handshake
    // with 200, a wrong scheme, an empty address, a missing host, a port above 65535, and a line
    // break that would otherwise add a header.
    const Events urls = {"ws" + test::RefusingUrl().substr(4),
                         "ws" + plain.Url().substr(4),
                         plain.Url(),
                         "",
                         "ws://",
                         "ws://127.0.0.1:99999",
                         "ws://127.0.0.1/\r\nHeader: x"};
    for (const std::string& url : urls) {
        Connect(url);
        EXPECT_THAT(Hear(1), ElementsAre("error 103004")) << url;
    }
    ExpectLogged(103004, static_cast<int>(urls.size()));
}

TEST_F(NetworkManagerTest, VerifiesTheCertificateAndTheHostName) {
    // Both the key and the certificate come out on standard output, so one file holds all that a
    // server needs. The host goes into the alternative name, which is what the address has to
    // match.
    const auto makeCertificate = [](const char* name, const char* host) {
        const std::string command =
            fmt::format("openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:P-256 -nodes -subj /CN={} "
                        "-addext subjectAltName=DNS:{} -keyout - 2>/dev/null",
                        name, host);
        return test::WriteText(test::TempPath(name), test::Filter(command, ""));
    };
    const std::string own = makeCertificate("own", "localhost"), other = makeCertificate("other", "other");
    // Trusts own and other but not stranger, so each refusal below has a single cause: an unknown
    // issuer, a certificate for another host, or an address used in place of the name localhost.
    const std::string authorities =
        test::WriteText(test::TempPath("trusted"), test::ReadText(own) + test::ReadText(other));
    // OpenSSL finds its default authorities through this variable, so it has to be set before the
    // first secure connection.
    setenv("SSL_CERT_FILE", authorities.c_str(), 1);
    const WebSocketServer trusted(Echo, own), misnamed(Echo, other),
        untrusted(Echo, makeCertificate("stranger", "localhost"));

    for (const std::string& url :
         {untrusted.Url("localhost"), misnamed.Url("localhost"), trusted.Url("127.0.0.1")}) {
        Connect(url);
        EXPECT_THAT(Hear(1), ElementsAre("error 103004")) << url;
    }
    ExpectLogged(103004, 3);

    Connect(trusted.Url("localhost"));
    Run("net.Session:Send('secret')");
    EXPECT_THAT(Hear(2), ElementsAre("connect 0", "secret"));
}

TEST_F(NetworkManagerTest, ANewConnectionSurvivesTheOldOnesLastReport) {
    const WebSocketServer server(Echo);
    Connect(server.Url());
    Hear(1);
    // The new connection begins before the old one's end has been reported. That report must come
    // once despite the double Dispose, and must not take the new session down with it.
    Run("net:Dispose() net:Dispose() net:Connect(url) net.Session:Send('second')");
    EXPECT_THAT(Hear(3), ElementsAre("error 103006", "connect 0", "second"));
    ExpectLogged(103006);

    // Disposing before the handshake is over counts as a failed connect, 103004, and not as a lost
    // connection. The handler then reconnects from inside the error report, and that session must
    // survive too.
    Run(R"lua(
        net:Connect(url)
        net:Dispose()
        net.OnError = function(code) note("error " .. code) net:Connect(url) net.Session:Send("third") end
    )lua");
    EXPECT_THAT(Hear(3), ElementsAre("error 103004", "connect 0", "third"));
    ExpectLogged(103004);
}

TEST_F(NetworkManagerTest, DisposeLetsTheLastSendsLeaveAndDeliversNothingMore) {
    std::promise<Events> received;
    const WebSocketServer server([&](WebSocketPeer& peer) {
        peer.SendRaw(Frame("first") + Frame("second"));
        Events messages;
        // Reads until the client closes, so the list holds everything that left before the end.
        while (const auto message = peer.Read())
            messages.push_back(*message);
        received.set_value(messages);
    });
    // The handler disposes of its own connection on the first message. Its two sends must still
    // reach the peer, while "second", which the peer has already sent, must not reach the handler.
    Run("net.ReceiveBytesHandle = function(bytes) net.Session:Send(bytes) net.Session:Send('bye') "
        "net:Dispose() end");
    Connect(server.Url());
    EXPECT_THAT(Hear(2), ElementsAre("connect 0", "error 103006"));
    EXPECT_THAT(received.get_future().get(), ElementsAre("first", "bye"));
    ExpectLogged(103006);
}

TEST_F(NetworkManagerTest, FailingHandlersLeaveTheConnectionUp) {
    const WebSocketServer server(Echo);
    NetworkManager::Instance()->MessageDispatcher = std::make_shared<OuterMessageDispatcher>();
    Connect(server.Url());
    // With a dispatcher in place a message starts with a two-byte opcode. The single byte "x" is
    // too short, so it fails before the handler and is never noted. 0x1234 arrives as 34 12,
    // logged as 4660, and like "up" it reaches the handler, whose error leaves the connection
    // open.
    Run(R"lua(
        net.ReceiveBytesHandle = function(bytes) note(bytes:ToString()) error "in the handler" end
        net.Session:Send("x")
        net:Send(0x1234)
        net.Session:Send("up")
    )lua");
    EXPECT_THAT(Hear(3), ElementsAre("connect 0", "\x34\x12", "up"));
    EXPECT_EQ(test::TakeErrors("beyond the end"), 1);
    EXPECT_EQ(test::TakeErrors("in the handler"), 2);
    EXPECT_EQ(test::TakeInfos("receive msg：4660"), 1);
}

TEST_F(NetworkManagerTest, CallsOutOfOrderAreErrors) {
    // A second InitService keeps the existing service, even when it names another protocol.
    Run("service = net.Service net:InitService(NetworkProtocol.TCP, 2) assert(net.Service == service)");
    SetGlobal("endPoint", IPEndPoint{"127.0.0.1", 80});
    EXPECT_THAT(ErrorOf("net:Connect(endPoint)"), HasSubstr("not implemented"));
    EXPECT_THAT(ErrorOf("net:Send(1)"), HasSubstr("no session"));
    EXPECT_THAT(ErrorOf("net:Dispose()"), HasSubstr("no session"));
    EXPECT_THAT(ErrorOf("Session(nil)"), HasSubstr("needs a channel"));
    // The manager is gone after the next frame, and the instance fetched then has no service until
    // InitService is called.
    Run("Engine.Destroy(net)");
    test::StepFrames();
    EXPECT_THAT(ErrorOf("QXNetworkManager.Instance:Connect('ws://x')"), HasSubstr("no service"));
}

TEST_F(NetworkManagerTest, BurstsAreNotPacedByTheFrame) {
    std::promise<void> done;
    const WebSocketServer server([&](WebSocketPeer& peer) {
        for (int i = 1; i <= 1000; ++i)
            peer.Send(peer.Read().value_or(""));
        // The answer to the ping shows that the client has read past the 1000 echoes. No frame is
        // stepped during the wait, so sending and receiving must go on without frames.
        peer.PingAndWait();
        done.set_value();
        peer.Stall();
    });
    Connect(server.Url());
    Hear(1);
    Run("for i = 1, 1000 do net.Session:Send(tostring(i)) end");
    done.get_future().wait();
    // This one call has to deliver the whole burst.
    test::StepFrames();
    Run("for i = 1, 1000 do assert(events[i] == tostring(i)) end");
}

TEST_F(NetworkManagerTest, UpdateFromAHandlerKeepsTheOrder) {
    const WebSocketServer server([](WebSocketPeer& peer) {
        for (int i = 1; i <= 20000; ++i)
            peer.Send(std::to_string(i));
        peer.Stall();
    });
    // The handler calls Update before it notes its own message. If the nested call delivered the
    // next message, say 2 while 1 is being handled, 2 would be noted first.
    Run("net.OnConnect, net.ReceiveBytesHandle = nil, function(bytes) net:Update() note(bytes:ToString()) "
        "end");
    Connect(server.Url());
    ASSERT_TRUE(test::StepUntil([&] { return Eval<int>("#events") == 20000; }));
    Run("for i = 1, 20000 do assert(events[i] == tostring(i)) end");
}

TEST_F(NetworkManagerTest, AFloodingPeerIsHeldBack) {
    std::atomic<int> sent = 0;
    const WebSocketServer server([&](WebSocketPeer& peer) {
        // Frames carry 65535 bytes, the largest size accepted. The cap of 4000 ends the loop if
        // the client never stops reading.
        for (const std::string frame = Frame(std::string(65535, 'x')); sent < 4000 && peer.SendRaw(frame);)
            ++sent;
        peer.Stall();
    });
    Connect(server.Url());
    Hear(1);
    // The exchange stores the current count and returns the previous one, so the loop ends when
    // two samples 200 ms apart agree, which means the sender is blocked.
    for (int seen = -1; std::exchange(seen, sent) != sent;)
        std::this_thread::sleep_for(200ms);
    EXPECT_LT(sent, 2000);
    // Asks for 300 messages more than had been sent at the standstill, so it passes only if
    // reading resumes once frames take messages away.
    Hear(sent + 300);
}

TEST_F(NetworkManagerTest, RelaunchingAndQuittingLeaveOperationsPending) {
    const WebSocketServer flood([](WebSocketPeer& peer) {
        while (peer.Send("more")) {
        }
    });
    const test::HttpServer silent([](auto&, test::HttpConnection& connection) { connection.Stall(); });
    // Each round leaves a flood, a 16777216-byte send and an unanswered handshake pending when the
    // script is replaced. The two frames give late results a chance to arrive before new handlers
    // exist.
    for (int launch = 0; launch < 3; ++launch) {
        Connect(flood.Url());
        Hear(2);
        Run("net.Session:Send(Engine.Bytes(1 << 24))");
        Connect("ws" + silent.Url().substr(4));
        Relaunch();
        test::StepFrames(2);
        Listen();
    }
}

TEST_F(NetworkManagerTest, QuittingLeavesOperationsPending) {
    // The servers outlive the test, so the process ends while one floods, one stalls a handshake and an HTTP
    // request, and a large send is under way.
    static const WebSocketServer flood([](WebSocketPeer& peer) {
        while (peer.Send("more")) {
        }
    });
    static const test::HttpServer silent([](auto&, test::HttpConnection& connection) { connection.Stall(); });
    Connect(flood.Url());
    Hear(2);
    Run("net.Session:Send(Engine.Bytes(1 << 24))");
    Connect("ws" + silent.Url().substr(4));
    SetGlobal("silent", silent.Url());
    Run("QXHttpManager.Instance:SendGet(silent, note)");
    test::StepFrames(2);
}

}  // namespace
}  // namespace QXGAME::QXBoard
