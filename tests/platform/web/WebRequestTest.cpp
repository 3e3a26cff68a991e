/*
 * Sends WebRequests to a local HttpServer, to an openssl server and to paths on disk, and checks
 * the outcome, response code and text that come back. The servers' handlers choose an answer by
 * the request's target. Fetch carries a request from Send to its end, and the tests then read the
 * results from the finished object. Two tests call Send themselves, because they need a request
 * that is still running.
 */
#include <atomic>
#include <cstdio>
#include <list>

#include <gmock/gmock.h>

#include "platform/assets/Texture.h"
#include "platform/base/Errors.h"
#include "platform/web/WebRequest.h"
#include "support/Await.h"
#include "support/Folders.h"
#include "support/http/HttpServer.h"

namespace engine {
namespace {

using Result = WebRequest::Result;
using test::Await;
using test::HttpConnection;
using test::HttpRequest;
using test::HttpServer;

// Takes a request that has not been sent, since a second Send throws StateError. It also checks
// that the error text is empty exactly when the request succeeded, so that rule is tested for each
// outcome that passes through here.
Result Fetch(WebRequest& request) {
    request.Send();
    EXPECT_TRUE(Await([&] { return request.IsDone(); }));
    EXPECT_EQ(request.Error().empty(), request.Succeeded()) << request.Error();
    return request.Outcome();
}

TEST(WebRequest, SendsItsMethodHeadersAndBody) {
    HttpServer server(
        [](const HttpRequest& request, HttpConnection& out) { out.Respond(200, request.body); });
    // An empty body, one with a zero byte inside, and one of 3 << 20 = 3145728 bytes. The length 3
    // is given because the string would otherwise end after the "a".
    for (const std::string& body : {std::string(), std::string("a\0b", 3), std::string(3 << 20, 'x')}) {
        WebRequest request(server.Url("/echo?x=1"));
        request.SetMethod("POST");
        request.SetHeader("Content-Type", "application/json");
        request.SetUploadData(ToBytes(body));
        // Let through, the line break would end header A and begin a second one, "C: d". The
        // refusal leaves the request fit to send.
        EXPECT_THROW(request.SetHeader("A", "b\r\nC: d"), ArgumentError);
        ASSERT_EQ(Fetch(request), Result::Success);
        // Compared inside EXPECT_TRUE so that a failure does not print three megabytes.
        EXPECT_TRUE(request.Text() == body);
        EXPECT_THROW(request.Send(), StateError);

        const HttpRequest seen = server.Requests().back();
        EXPECT_EQ(seen.method + " " + seen.target, "POST /echo?x=1");
        EXPECT_EQ(seen.Header("Content-Type"), "application/json");
    }
}

TEST(WebRequest, TellsWholeAnswersFromBrokenOnes) {
    const std::string secret = test::WriteText(test::TempPath("secret"), "secret");
    HttpServer server([&](const HttpRequest& request, HttpConnection& out) {
        if (request.target == "/ok")
            out.Respond(200, "fine");
        if (request.target == "/moved")
            out.Respond(302, "", {"Location: /ok"});
        if (request.target == "/loop")
            out.Respond(302, "", {"Location: /loop"});
        if (request.target == "/to-file")
            out.Respond(302, "", {"Location: file://" + secret});
        if (request.target == "/missing")
            out.Respond(404, "gone");
        if (request.target == "/cut")
            out.SendRaw("HTTP/1.1 200 OK\r\nContent-Length: 10\r\n\r\nhalf");
    });
    // The code is that of the last answer whose head arrived: 302 for a redirect that was not
    // followed to its end, 200 for /cut although only 4 of its 10 bytes came, and 0 where there
    // was no answer, as for /silent, which no branch of the handler serves. A broken answer gives
    // no text, while a 404 keeps its body. The URL with a zero byte at its end must not be
    // shortened to /ok, which would succeed.
    const struct {
        std::string url;
        Result result;
        int code;
        std::string text;
    } cases[] = {
        {server.Url("/moved"), Result::Success, 200, "fine"},
        {server.Url("/missing"), Result::StatusError, 404, "gone"},
        {server.Url("/cut"), Result::ConnectionError, 200, ""},
        {server.Url("/silent"), Result::ConnectionError, 0, ""},
        {server.Url("/loop"), Result::ConnectionError, 302, ""},
        {server.Url("/to-file"), Result::ConnectionError, 302, ""},
        {server.Url("/ok") + '\0', Result::ConnectionError, 0, ""},
        {test::RefusingUrl(), Result::ConnectionError, 0, ""},
        {"ftp://127.0.0.1/", Result::ConnectionError, 0, ""},
        {"", Result::ConnectionError, 0, ""},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.url);
        WebRequest request(expected.url);
        EXPECT_EQ(Fetch(request), expected.result);
        EXPECT_EQ(request.ResponseCode(), expected.code);
        EXPECT_EQ(request.Text(), expected.text);
    }
}

TEST(WebRequest, AStalledServerIsLeftOnTimeOutOrDestruction) {
    // Atomic because the handler counts while the test polls. It counts after Stall returns, so
    // the number tells how many stalled connections were let go.
    std::atomic<int> hangUps = 0;
    HttpServer server([&](const HttpRequest&, HttpConnection& out) {
        out.Stall();
        ++hangUps;
    });
    {
        WebRequest dropped(server.Url());
        dropped.Send();
        // Destruction has to meet a request that the server already holds, not one that is still
        // on its way out.
        ASSERT_TRUE(Await([&] { return server.Requests().size() == 1; }));
        EXPECT_FALSE(dropped.IsDone());
    }
    EXPECT_TRUE(Await([&] { return hangUps == 1; }));

    WebRequest impatient(server.Url());
    impatient.SetTimeout(1);
    EXPECT_EQ(Fetch(impatient), Result::ConnectionError);
}

TEST(WebRequest, ABurstBeyondTheConnectionLimitIsAnsweredInFull) {
    HttpServer server(
        [](const HttpRequest& request, HttpConnection& out) { out.Respond(200, request.target); });
    // A list builds each request in place and never moves it, so the ones already sent keep their
    // addresses while more are added.
    std::list<WebRequest> requests;
    for (int i = 0; i < 300; ++i)
        requests.emplace_back(server.Url("/" + std::to_string(i))).Send();
    int index = 0;
    // Waiting starts only after all 300 are sent. Each answer repeats its own target, so request
    // 17 must read "/17" and a mixed-up answer would show.
    for (const WebRequest& request : requests) {
        ASSERT_TRUE(Await([&] { return request.IsDone(); }));
        EXPECT_EQ(request.Text(), "/" + std::to_string(index++));
    }
}

TEST(WebRequest, RefusesAServerWhoseCertificateIsNotTrusted) {
    // Port 0 lets the system choose a free one. The server ends after one connection, or after 90
    // seconds if none comes, so pclose cannot wait for ever.
    const std::string command =
        "cd '" + test::TempPath() +
        "' && openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:P-256 -nodes -subj /CN=127.0.0.1"
        " -keyout key.pem -out cert.pem 2>/dev/null"
        " && timeout 90 openssl s_server -accept 127.0.0.1:0 -naccept 1 -www -key key.pem -cert cert.pem "
        "2>&1";
    FILE* const server = popen(command.c_str(), "r");
    int port = 0;
    // Other output leaves port at 0, and reading goes on until the ACCEPT line or the end of the
    // output.
    for (char line[256]; port == 0 && std::fgets(line, sizeof line, server);)
        std::sscanf(line, "ACCEPT 127.0.0.1:%d", &port);

    WebRequest request("https://127.0.0.1:" + std::to_string(port));
    EXPECT_EQ(Fetch(request), Result::ConnectionError);
    // Tells a refused certificate from a server that could not be reached, which is a
    // ConnectionError too.
    EXPECT_THAT(request.Error(), testing::HasSubstr("certificate"));
    pclose(server);
}

TEST(WebRequest, ReadsFilesAndPackages) {
    // The name itself holds "!/", a space and "%41", so a jar URL split at its first "!/", or a
    // path in which "%41" became "A", would miss the file.
    const std::string package = test::TempPath("wow!/my %41 package");
    const std::string file = test::WriteText(package + "/assets/a.txt", "content");
    // Lies beside the package and does exist, so "!/../outside" has to fail for leaving the
    // package and not for want of a file.
    test::WriteText(test::TempPath("wow!/outside"), "secret");
    const std::string jar = "jar:file://" + package;
    for (const std::string& url : {file, "file://" + file, jar + "!/assets/a.txt"}) {
        WebRequest request(url);
        EXPECT_EQ(Fetch(request), Result::Success) << url;
        EXPECT_EQ(request.Text(), "content");
    }
    for (const std::string& url : {file + "x", package, jar, jar + "!/assets/b.txt", jar + "!/../outside"}) {
        WebRequest request(url);
        EXPECT_EQ(Fetch(request), Result::ConnectionError) << url;
    }
}

TEST(WebRequest, DecodesPictures) {
    const Bytes png = Picture::Blank(3, 2).EncodePng();
    HttpServer server([&](const HttpRequest& request, HttpConnection& out) {
        out.Respond(200, request.target == "/png" ? AsText(png) : "<html>");
    });
    WebRequest picture(server.Url("/png"), WebRequest::Handler::Texture);
    ASSERT_EQ(Fetch(picture), Result::Success);
    EXPECT_EQ(picture.GetTexture()->Width(), 3);
    EXPECT_EQ(picture.GetTexture()->Height(), 2);

    WebRequest page(server.Url("/page"), WebRequest::Handler::Texture);
    EXPECT_EQ(Fetch(page), Result::DataError);
    EXPECT_EQ(page.GetTexture(), nullptr);
}

}  // namespace
}  // namespace engine
