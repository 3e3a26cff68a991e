/*
 * Tests the download of single files over HTTP against local servers: from the start, resumed
 * after a cut, and failing in ways that must leave the old target alone. The fixture serves ten
 * thousand bytes of noise as "file" and points a downloader at them. Several tests cut a transfer
 * with Interrupt, change how the server behaves, fetch again and compare the target, the partial
 * file and the requests that the server saw. The callbacks append to vectors without a lock, so
 * these are read after Abort has returned. FileDownloader and UrlVerifier are tested last, with
 * servers of their own.
 */
#include <csignal>
#include <cstdlib>
#include <filesystem>

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include "FileServer.h"
#include "platform/base/Files.h"
#include "resources/download/FileDownloader.h"
#include "resources/download/HttpDownloader.h"
#include "resources/download/UrlVerifier.h"
#include "support/Await.h"
#include "support/Folders.h"
#include "support/Logs.h"
#include "support/Noise.h"
#include "support/Programs.h"

using namespace QXGAME::QXBoard;
using namespace std::chrono_literals;
using namespace test;
using engine::FileExists;
using testing::ElementsAre;

namespace {

using Code = HttpDownloader::ErrorCode;
using Names = std::vector<std::string>;

// Holds the name too, so it matches failed fetches of "file" alone.
constexpr char kFailed[] = "HttpAsyDownload - \"file\" download failed!\nMessage:";

class HttpDownloaderTest : public testing::Test {
protected:
    HttpDownloaderTest() {
        server.Put("file", content);
        // An old version in place shows whether a failed fetch leaves the target as it was.
        WriteText(target, "old");
    }

    // Only begins the transfer, so that a test can act while it runs. The callbacks capture the
    // fixture, which must outlive them.
    void Start(const std::string& name = "file") {
        downloader->Start(
            TempPath("out"), name, [this](HttpDownloader&, std::int64_t size) { steps.push_back(size); },
            [this](HttpDownloader& failed) { failures.push_back(failed.CurErrorCode); });
    }

    Code Fetch(const std::string& name = "file") {
        Start(name);
        EXPECT_TRUE(Await([&] { return downloader->IsDone(); }));
        // Read before Abort, so that the result is that of the transfer and not of the stop.
        const Code code = downloader->CurErrorCode;
        downloader->Abort();  // Returns once the last callback has.
        return code;
    }

    /// Leaves a partial file of that many bytes, and a server that behaves again.
    void Interrupt(std::size_t after) {
        // The server announces the whole body, sends this many bytes and hangs up.
        server.Set("file", {.sendOnly = after});
        EXPECT_EQ(Fetch(), Code::DOWNLOAD_ERROR);
        EXPECT_EQ(TakeWarnings(kFailed), 1);
        server.Set("file", {});
        // Drops the request made here, so that the next TakeRequests shows what the resuming fetch
        // asks.
        server.TakeRequests();
    }

    const std::string content = Noise(10'000);
    const std::string target = TempPath("out/file");
    // Holds the bytes received and, once a transfer has stopped, a trailer of 32 digits with the
    // file's modification time: 3000 kept bytes make a file of 3032.
    const std::string partial = target + ".dl";
    FileServer server{TempPath("server")};
    std::shared_ptr<HttpDownloader> downloader = std::make_shared<HttpDownloader>(server.Url());
    std::vector<std::int64_t> steps;
    std::vector<Code> failures;
};

TEST_F(HttpDownloaderTest, FetchesInStepsUnderAnEscapedName) {
    // Stored under the escaped name, so the file is found when the client sends exactly these
    // escapes and leaves the slash as it is.
    server.Put("a%20b/c%23%3F%25", content);
    ASSERT_EQ(Fetch("a b/c#?%"), Code::NONE);
    EXPECT_EQ(ReadText(TempPath("out/a b/c#?%")), content);
    EXPECT_FALSE(FileExists(TempPath("out/a b/c#?%.dl")));
    EXPECT_THAT(steps, testing::Each(testing::Le(1024)));
    // The first step of zero is also the last step, so no empty step comes before the end.
    EXPECT_EQ(std::ranges::find(steps, 0), steps.end() - 1);
    EXPECT_EQ(downloader->CompletedSize(), 10'000);
    EXPECT_EQ(downloader->TotalSize(), 10'000);
}

TEST_F(HttpDownloaderTest, ACutBodyKeepsItsBytesAndOnlyTheRestIsFetched) {
    // In a POSIX TZ the sign is reversed: CST-8 is eight hours ahead of UTC. The 08:12:31 GMT of
    // the server becomes 16:12:31 wherever the test runs.
    setenv("TZ", "CST-8", 1);
    tzset();
    for (const std::size_t cut : {0, 1, 3000, 9990}) {
        SCOPED_TRACE(cut);
        WriteText(target, "old");
        Interrupt(cut);
        EXPECT_EQ(ReadText(target), "old");
        // 1994-11-15 16:12:31 in local time.
        EXPECT_EQ(ReadText(partial), content.substr(0, cut) + "00000000000000629205127510000000");

        ASSERT_EQ(Fetch(), Code::NONE);
        EXPECT_EQ(ReadText(target), content);
        EXPECT_FALSE(FileExists(partial));
        const Names resumed = {"file if-modified", "file bytes=" + std::to_string(cut) + "-"};
        // After a cut at 0 the partial file is a trailer alone. There is nothing to continue, so
        // one plain request is made.
        EXPECT_EQ(server.TakeRequests(), cut > 0 ? resumed : Names{"file"});
        // Counts the bytes of this run, not the kept ones: 10 after a cut at 9990.
        EXPECT_EQ(downloader->CompletedSize(), 10'000 - cut);
        EXPECT_EQ(downloader->TotalSize(), 10'000);
    }
}

// Kept bytes may be joined only with a range of the same version that starts where they end.
// Another date, a range from 3000 of a file of 100 bytes, or one that starts at 3007 leads to a
// third request, for the whole file.
TEST_F(HttpDownloaderTest, NeverSplicesTwoVersions) {
    const std::string other = "Wed, 16 Nov 1994 08:12:31 GMT";
    const struct {
        const char* what;
        std::string content;
        FileServer::Manner manner;
        std::size_t requests;
    } cases[] = {
        {"changed", Noise(10'000, 2), {.modified = other}, 1},
        {"changed between the requests", Noise(10'000, 3), {.alwaysNotModified = true, .modified = other}, 3},
        {"shorter than the kept bytes", Noise(100, 4), {}, 3},
        {"no ranges", content, {.ignoresRange = true}, 2},
        {"another range", content, {.rangeSlip = 7}, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        server.Put("file", content);
        Interrupt(3000);
        server.Put("file", c.content);
        server.Set("file", c.manner);
        ASSERT_EQ(Fetch(), Code::NONE);
        EXPECT_EQ(ReadText(target), c.content);
        EXPECT_EQ(server.TakeRequests().size(), c.requests);
    }
}

TEST_F(HttpDownloaderTest, DiscardsAPartialFileWithoutATrailer) {
    const std::string digits(31, '0');
    // The first three ends are no row of 32 digits, though a lenient number parser might take the
    // sign or the space. The last one is, but 9 followed by 31 digits overflows 64 bits.
    for (const std::string& end : {digits + "x", "+" + digits, " " + digits, "9" + digits}) {
        WriteText(partial, "junk" + end);
        ASSERT_EQ(Fetch(), Code::NONE);
        EXPECT_EQ(ReadText(target), content);
        EXPECT_THAT(server.TakeRequests(), ElementsAre("file"));
        EXPECT_EQ(TakeWarnings("[ReadLastModified " + target + " is failed]"), 1);
    }
}

TEST_F(HttpDownloaderTest, TellsBadAnswersApartAndLeavesTheTarget) {
    // A 206 that nobody asked for is taken if its range covers the whole file, as 0-2 of 3 does,
    // and refused at 0-1 of 3. Of the rows that end in DOWNLOAD_ERROR, those with body bytes keep
    // a partial file.
    const struct {
        std::string answer;
        bool stalls;
        Code code;
        int warnings;
        bool keeps;
    } cases[] = {
        {"HTTP/1.1 404 No\r\n\r\n", false, Code::NO_RESPONSE, 0, false},
        {"HTTP/1.1 304 Same\r\n\r\n", false, Code::ABORT, 0, false},
        {"HTTP/1.1 206 Part\r\nContent-Range: bytes 0-1/3\r\n\r\nab", false, Code::NO_RESPONSE, 0, false},
        {"", false, Code::DOWNLOAD_ERROR, 1, false},
        {"HTTP/1.1 200 OK\r\nServer: x\r\n", false, Code::DOWNLOAD_ERROR, 1, false},
        {"", true, Code::TIME_OUT, 1, false},
        {"HTTP/1.1 206 Part\r\nContent-Range: bytes 0-2/3\r\n\r\nab", false, Code::DOWNLOAD_ERROR, 1, true},
        {"HTTP/1.1 200 OK\r\nContent-Length: 3\r\n\r\nab", true, Code::DOWNLOAD_ERROR, 1, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        const HttpServer bad([&](const HttpRequest&, HttpConnection& connection) {
            connection.SendRaw(c.answer);
            if (c.stalls)
                connection.Stall();
        });
        // The silent server is given up after 50 ms. The one that stalls within the body gets 3 s,
        // so that its two bytes arrive first. Elsewhere 60 s keeps the timeout out of play.
        downloader = std::make_shared<HttpDownloader>(bad.Url(), c.stalls ? (c.keeps ? 3s : 50ms) : 60s);
        EXPECT_EQ(Fetch(), c.code);
        EXPECT_THAT(std::exchange(failures, {}), ElementsAre(c.code));
        EXPECT_EQ(TakeWarnings(kFailed), c.warnings);
        EXPECT_EQ(ReadText(target), "old");
        // Tells whether a partial file was there and also clears it away, so that the next row
        // starts without one.
        EXPECT_EQ(std::filesystem::remove(partial), c.keeps);
    }
    // The file URL names the server's folder, where "file" does exist, so it is refused for its
    // scheme. The explicit length keeps the zero byte in the last one.
    for (const std::string& url : {RefusingUrl(), "file://" + TempPath("server/"), std::string("\0", 1)}) {
        downloader = std::make_shared<HttpDownloader>(url);
        EXPECT_EQ(Fetch(), Code::NO_RESPONSE);
        EXPECT_EQ(TakeWarnings(kFailed), 1);
    }
}

TEST_F(HttpDownloaderTest, AFailureOfTheLocalFileIsLackOfMemory) {
    // An empty name makes the target the folder itself, which cannot be opened as a file.
    EXPECT_EQ(Fetch(""), Code::NO_RESPONSE);
    EXPECT_EQ(TakeErrors("[OpenFile is failed]"), 1);

    // The length of files is limited in place of a full disk; a redirected log must still fit.
    server.Put("file", Noise(2 << 20));
    // Ignored, the signal no longer ends the process, and a write beyond the limit fails with an
    // error instead.
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{1 << 20, RLIM_INFINITY};
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
    EXPECT_EQ(Fetch(), Code::MEMORY_NOT_ENOUGH);
    EXPECT_EQ(TakeWarnings(kFailed), 1);
    EXPECT_EQ(ReadText(target), "old");
    EXPECT_FALSE(FileExists(partial));
}

TEST_F(HttpDownloaderTest, AStoppedTransferCanBeContinuedAtOnce) {
    server.Set("file", {.sendOnly = 3000, .stalls = true});
    const auto received = [&] { return downloader->CompletedSize() == 3000; };
    Start();
    ASSERT_TRUE(Await(received));
    downloader->Cancel();
    // Continues from the 3000 kept bytes and stalls after 3000 more; CompletedSize starts again
    // for the new run.
    Start();
    ASSERT_TRUE(Await(received));
    server.Set("file", {});
    // Starting over a transfer that still runs aborts it first, hence the ABORT after the CANCEL.
    // Its bytes count as well, so the range begins at 6000.
    ASSERT_EQ(Fetch(), Code::NONE);

    EXPECT_EQ(ReadText(target), content);
    EXPECT_EQ(server.TakeRequests().back(), "file bytes=6000-");
    EXPECT_THAT(failures, ElementsAre(Code::CANCEL, Code::ABORT));
}

TEST_F(HttpDownloaderTest, AProcessKilledBeforeTheFirstNewByteLeavesItsBytesFitToResume) {
    const std::string fetch = fmt::format("'{}' '{}' file", server.Url(), TempPath("out"));
    for (const FileServer::Manner& silence : {FileServer::Manner{.silent = true}, {.silentToRanges = true}}) {
        Interrupt(3000);
        const std::string kept = ReadText(partial);
        server.Set("file", silence);

        // posix_spawn wants writable strings and a null pointer at the end. It gives the process
        // id that the kill below needs.
        std::string words[] = {ProgramPath("fetch_file"), server.Url(), TempPath("out"), "file"};
        char* arguments[] = {words[0].data(), words[1].data(), words[2].data(), words[3].data(), nullptr};
        pid_t child = 0;
        ASSERT_EQ(posix_spawn(&child, arguments[0], nullptr, nullptr, arguments, environ), 0);
        // A silent server leaves the conditional request unanswered. The other one answers it, and
        // the range request that follows is left hanging.
        const std::size_t asked = silence.silent ? 1 : 2;
        std::vector<std::string> requests;
        ASSERT_TRUE(Await([&] {
            // TakeRequests gives what is new since the last call, so the polls have to add up
            // their results.
            std::ranges::move(server.TakeRequests(), std::back_inserter(requests));
            return requests.size() == asked;
        }));
        // SIGKILL leaves the child no chance to tidy up, so the file must already be fit to resume
        // at this moment.
        kill(child, SIGKILL);
        ASSERT_EQ(waitpid(child, nullptr, 0), child);
        EXPECT_EQ(ReadText(partial), kept);

        server.Set("file", {});
        const Outcome resumed = RunProgram("fetch_file", fetch);
        EXPECT_EQ(resumed.status, 0) << resumed.log;
        EXPECT_EQ(ReadText(target), content);
        EXPECT_THAT(server.TakeRequests(), ElementsAre("file if-modified", "file bytes=3000-"));
    }
}

TEST_F(HttpDownloaderTest, TheTrailerStaysUntilTheFirstNewByteIsWritten) {
    Interrupt(3000);
    const std::string kept = ReadText(partial);
    server.Set("file", {.sendOnly = 0, .stalls = true});
    // Drops the failure that Interrupt caused.
    failures.clear();
    Start();
    // The total is known once the head of the answer is in, while no byte of the body has come.
    ASSERT_TRUE(Await([&] { return downloader->TotalSize() == 10'000; }));
    EXPECT_EQ(ReadText(partial), kept);
    downloader->Abort();
    EXPECT_EQ(ReadText(partial), kept);
    EXPECT_THAT(failures, ElementsAre(Code::ABORT));

    server.Set("file", {});
    ASSERT_EQ(Fetch(), Code::NONE);
    EXPECT_EQ(ReadText(target), content);
    EXPECT_EQ(downloader->CompletedSize(), 7000);
}

TEST(FileDownloaderTest, FollowsARedirectToABodyWithoutALength) {
    const HttpServer server([](const HttpRequest& request, HttpConnection& connection) {
        if (request.target == "/file")
            connection.Respond(302, "not this", {"Location: /moved"});
        else
            connection.SendRaw("HTTP/1.1 200 OK\r\n\r\nbody");
    });
    const auto file = std::make_shared<FileDownloader>(server.Url(), TempPath(), "file");
    file->Start();
    ASSERT_TRUE(Await([&] { return file->IsDone(); }));
    EXPECT_FALSE(file->IsFailed());
    EXPECT_EQ(ReadText(TempPath("file")), "body");
    EXPECT_EQ(file->CompletedSize(), 4);
    // Without a length the total stays unknown, which is told by a negative size.
    EXPECT_LT(file->TotalSize(), 0);
    EXPECT_EQ(server.Requests()[0].Header("Connection"), "close");
}

TEST(UrlVerifierTest, TakesTheFirstAddressThatAnswers200AndCanBeAborted) {
    const HttpServer server([](const HttpRequest& request, HttpConnection& connection) {
        if (request.target == "/stall")
            connection.Stall();
        else
            connection.Respond(std::stoi(request.target.substr(1)), "", {"Location: /200"});
    });
    const auto verifier =
        std::make_shared<UrlVerifier>(Names{"nonsense", RefusingUrl(), server.Url("/302"), server.Url("/204"),
                                            server.Url("/200a"), server.Url("/200b")});
    verifier->Start();
    ASSERT_TRUE(Await([&] { return verifier->IsDone(); }));
    EXPECT_EQ(verifier->Url(), server.Url("/200a"));
    // These are /302, /204 and /200a: the redirect to /200 was not followed, and /200b was not
    // tried.
    EXPECT_EQ(server.Requests().size(), 3u);

    auto stalled = std::make_shared<UrlVerifier>(Names{server.Url("/stall"), server.Url("/200")});
    stalled->Start();
    // The fourth request is the one for /stall, so the abort comes while its answer is awaited.
    ASSERT_TRUE(Await([&] { return server.Requests().size() >= 4; }));
    stalled->Abort();
    EXPECT_TRUE(stalled->IsDone());
    // The work in progress holds a share of the verifier and has to let go of it after the abort.
    ASSERT_TRUE(Await([&] { return stalled.use_count() == 1; }));
    EXPECT_EQ(stalled->Url(), std::nullopt);
}

}  // namespace
