/*
 * Measures what it costs to bring 100,000 small WebSocket messages into a Lua callback, against a
 * bare client that just reads them. Both benchmarks connect to one shared server, which sends the
 * same prepared bytes to each peer, so that the ratio at the end compares the clients.
 */
#include <thread>

#include "bindings/BindAll.h"
#include "platform/lua/State.h"
#include "platform/lua/Value.h"
#include "platform/scene/FrameLoop.h"
#include "support/Ratios.h"
#include "support/websocket/WebSocketServer.h"

namespace {

constexpr int kMessages = 100'000;

/// The frames are made beforehand, so that the server is never what a client waits for.
const test::WebSocketServer& Server() {
    // Static, so that the handler below can use it without a capture. It is built before the
    // server and therefore destroyed after it.
    static const std::string frames = [] {
        std::string all;
        for (int i = 0; i < kMessages; ++i)
            all += test::Frame(std::string(32, 'x'));
        return all;
    }();
    static const test::WebSocketServer server([](test::WebSocketPeer& peer) {
        peer.SendRaw(frames);
        peer.Stall();
    });
    return server;
}

void BareReadLoop(benchmark::State& timer) {
    const test::WebSocketServer& server = Server();
    for (auto _ : timer)
        test::ReadWithBareClient(server.Port(), kMessages);
}

void ReceiveIntoLua(benchmark::State& timer) {
    const test::WebSocketServer& server = Server();
    const auto state = engine::lua::State::Open();
    bindings::BindAll(*state);
    const auto run = [&](const std::string& code) { state->RunChunk(engine::AsBytes(code), "benchmark"); };
    run(R"lua(
        net = QXNetworkManager.Instance
        net:InitService(NetworkProtocol.WebSocket, 2)
        net.ReceiveBytesHandle = function(bytes) received = received + 1 end
    )lua");

    for (auto _ : timer) {
        // The counter goes back to zero before the connection opens, so that each iteration counts
        // its own messages.
        run("received = 0 net:Connect('" + server.Url() + "')");
        // Steps the frames by hand, with no frame time passing, until the callback has counted
        // them all. The short sleep keeps the wait from spinning, which would add to the measured
        // CPU time.
        while (state->Global("received").As<int>() < kMessages) {
            engine::FrameLoop::Step(0);
            std::this_thread::sleep_for(std::chrono::microseconds(100));
        }
    }
}

BENCHMARK(BareReadLoop)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->Iterations(3)
    ->Repetitions(5);
BENCHMARK(ReceiveIntoLua)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->Iterations(3)
    ->Repetitions(5);

const bench::Ratio kReceiving("100,000 small messages into Lua, to a bare read loop", "ReceiveIntoLua",
                              "BareReadLoop", 3);

}  // namespace
