/*
 * Sends requests through the HTTP manager to a local server and checks the code and text that
 * callbacks receive. The script function note stores both in the global outcome, and the tests
 * step frames until it is set. The request path chooses how the server behaves, and the size of
 * the job pool shows whether finished requests gave their jobs back.
 */
#include "net/http/HttpManager.h"
#include "support/Frames.h"
#include "support/Logs.h"
#include "support/http/HttpServer.h"
#include "support/lua/LuaTest.h"

namespace QXGAME::QXBoard {
namespace {

using testing::StartsWith;

class HttpManagerTest : public test::LuaTest {
protected:
    HttpManagerTest() {
        SetGlobal("url", server_.Url(""));
        SetGlobal("refusing", test::RefusingUrl());
        Run("http = QXHttpManager.Instance function note(code, text) outcome = code .. ' ' .. text end");
    }

    // The target selects the answer: /cut announces 10 body bytes and sends 4, /echo returns what
    // arrived, and a target outside the named ones must be a slash and a number, so that /404
    // answers with status 404.
    static void Serve(const test::HttpRequest& request, test::HttpConnection& connection) {
        if (request.target == "/stall") {
            connection.Stall();
        } else if (request.target == "/cut") {
            connection.SendHead(200, 10);
            connection.SendRaw("half");
        } else if (request.target == "/echo") {
            connection.Respond(200,
                               request.method + " " + request.Header("Content-Type") + " " + request.body);
        } else {
            connection.Respond(std::stoi(request.target.substr(1)));
        }
    }

    // Asserts in the same script that nothing has been reported yet, so a callback that ran inside
    // the call itself would fail the test. The outcome is cleared first, or the previous call's
    // result would end the wait.
    std::string OutcomeOf(const std::string& call) {
        Run("outcome = nil " + call + " assert(not outcome)");
        EXPECT_TRUE(test::StepUntil([&] { return Eval<bool>("outcome ~= nil"); }));
        return Eval<std::string>("outcome");
    }

    // Requests made one after another share a job and leave 1 here, while four started before any
    // frame is stepped leave 4.
    static std::size_t IdleJobs() { return HttpManager::Instance()->HttpQueue->Queue->size(); }

    test::HttpServer server_{Serve};
};

TEST_F(HttpManagerTest, SendsJsonAndReportsTheBody) {
    const std::string type = " application/json;charset=UTF-8 ";
    EXPECT_EQ(OutcomeOf("http:SendPost(url .. '/echo', {name = '棋', seats = {1, 2}}, note, 0)"),
              "0 POST" + type + R"({"name":"棋","seats":[1,2]})");
    EXPECT_EQ(OutcomeOf("http:SendPost(url .. '/echo', 'a', note, 60)"), "0 POST" + type + R"("a")");
    EXPECT_EQ(OutcomeOf("http:SendPostJson(url .. '/echo', '{ as is', note, 60)"),
              "0 POST" + type + "{ as is");
    EXPECT_EQ(OutcomeOf("http:SendGet(url .. '/echo', note)"), "0 GET" + type);
    EXPECT_EQ(test::TakeInfos("Recv web request : POST"), 3);
    EXPECT_EQ(IdleJobs(), 1u);
}

TEST_F(HttpManagerTest, OtherStatusesAndMissingAnswersAreFailures) {
    for (const std::string status : {"201", "204", "404", "500"})
        EXPECT_THAT(OutcomeOf("http:SendPost(url .. '/" + status + "', {}, note, 0)"),
                    StartsWith(status + " "));
    // Code -1 covers the cases without a complete answer: a refused connection, an unusable
    // address, a body cut at 4 of 10 bytes, and silence. SendGet takes no time limit from the
    // caller, yet must still give up on /stall.
    for (const std::string call :
         {"http:SendGet(refusing, note)", "http:SendGet('no address', note)",
          "http:SendGet(url .. '/cut', note)", "http:SendPost(url .. '/stall', {}, note, 1)",
          "http:SendGet(url .. '/stall', note)"})
        EXPECT_THAT(OutcomeOf(call), testing::MatchesRegex("-1 .+")) << call;
    // Four statuses and five missing answers make 9 lines.
    EXPECT_EQ(test::TakeInfos("Recv web response error : "), 9);
}

TEST_F(HttpManagerTest, EveryJobReturnsToThePool) {
    Run(R"lua(
        http:SendGet(url .. "/200", nil)
        http:SendGet(url .. "/200", function() error "from Lua" end)
    )lua");
    // A callback that throws, from Lua or from C++, must end in the log and not keep its job from
    // the pool.
    HttpManager::Instance()->SendGet(server_.Url("/200"),
                                     [](auto, auto) { throw engine::Error("from C++"); });
    // With nil as its text the request never reaches the server, which counts 3 requests, and note
    // is not called. The job goes back to the pool all the same, which makes the fourth.
    Run("http:SendPostJson(url .. '/200', nil, note, 5)");
    ASSERT_TRUE(test::StepUntil([] { return IdleJobs() == 4; }));
    EXPECT_EQ(test::TakeErrors("from "), 2);
    EXPECT_EQ(test::TakeErrors("the JSON text of the request is missing"), 1);
    EXPECT_EQ(server_.Requests().size(), 3u);
    EXPECT_TRUE(Eval<bool>("outcome == nil"));
}

TEST_F(HttpManagerTest, RequestsMayOutliveTheirScriptOrTheManager) {
    // The Lua function error is the callback, so calling it would raise. The relaunch comes before
    // the answer is handled, and the job must still return to the pool.
    Run("http:SendGet(url .. '/200', error)");
    Relaunch();
    ASSERT_TRUE(test::StepUntil([] { return IdleJobs() == 1; }));

    SetGlobal("url", server_.Url(""));
    // The second callback destroys the manager from inside its own request while the first request
    // is still stalled.
    Run(R"lua(
        local http = QXHttpManager.Instance
        http:SendPost(url .. "/stall", {}, error, 0)
        http:SendGet(url .. "/200", function() Engine.Destroy(http) done = true end)
    )lua");
    ASSERT_TRUE(test::StepUntil([&] { return Eval<bool>("done == true"); }));
    // Asking for the instance after the destruction must give a usable manager, and this request
    // is still pending when the test ends.
    Run("QXHttpManager.Instance:SendPost(url .. '/stall', {}, error, 0)");
}

}  // namespace
}  // namespace QXGAME::QXBoard
