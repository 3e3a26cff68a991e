/*
 * Serves the files of a folder over HTTP and misbehaves for chosen names as their Manner says:
 * wrong status, cut or stalled body, false length, chunks or ignored ranges. Set stores a manner
 * from the test's thread, and Serve copies it out under the same mutex for each request. Serve
 * then settles the status, the headers and the body in that order, so the earliest rule that
 * applies decides the answer.
 */
#include "FileServer.h"

#include <algorithm>
#include <optional>

#include <fmt/core.h>

#include "platform/base/Files.h"
#include "support/Folders.h"

namespace test {
namespace {

/// The body in chunks of up to 1000 bytes, and the chunk that ends it if it is whole.
std::string InChunks(std::string_view body, bool whole) {
    std::string chunks;
    // A body of 2500 bytes becomes chunks headed 3e8, 3e8 and 1f4. Without the closing chunk of
    // size 0, the client can tell that the body was cut.
    for (std::size_t at = 0; at < body.size(); at += 1000) {
        const std::string_view chunk = body.substr(at, 1000);
        chunks += fmt::format("{:x}\r\n{}\r\n", chunk.size(), chunk);
    }
    return whole ? chunks + "0\r\n\r\n" : chunks;
}

}  // namespace

FileServer::FileServer(std::string folder)
    : folder_(std::move(folder)), server_(std::bind_front(&FileServer::Serve, this)) {}

void FileServer::Put(const std::string& name, std::string_view content) const {
    WriteText(folder_ + "/" + name, content);
}

void FileServer::Set(const std::string& name, Manner manner) {
    const std::lock_guard lock(mutex_);
    manners_[name] = std::move(manner);
}

std::vector<std::string> FileServer::TakeRequests() {
    std::vector<std::string> lines;
    // The counter outlives the call, so each request is returned once, and a second call gives
    // only what came since.
    for (const auto requests = server_.Requests(); requestsTaken_ < requests.size(); ++requestsTaken_) {
        const HttpRequest& request = requests[requestsTaken_];
        const std::string condition =
            request.Header("If-Modified-Since").empty() ? request.Header("Range") : "if-modified";
        // HEAD requests are passed over. A resumed download of "a" reads "a bytes=5000-".
        if (request.method == "GET")
            lines.push_back(request.target.substr(1) + (condition.empty() ? "" : " ") + condition);
    }
    return lines;
}

void FileServer::Serve(const HttpRequest& request, HttpConnection& connection) {
    std::unique_lock lock(mutex_);
    // Copied so that the lock can be released before anything is sent. A stalled answer would
    // otherwise block Set and every other request.
    const Manner manner = manners_[request.target.substr(1)];
    lock.unlock();

    const std::string path = folder_ + request.target;
    const std::string since = request.Header("If-Modified-Since");
    // Answered before any manner is applied, so a probe succeeds while the files themselves fail
    // or stall.
    if (request.method == "HEAD")
        return connection.Respond(200);
    if (manner.status != 0 || !engine::FileExists(path))
        return connection.Respond(manner.status != 0 ? manner.status : 404);
    const bool ranged = !request.Header("Range").empty() && !manner.ignoresRange;
    if (manner.silent || (ranged && manner.silentToRanges))
        return connection.Stall();
    if (since == manner.modified || (!since.empty() && manner.alwaysNotModified))
        return connection.Respond(304);

    std::string body = ReadText(path);
    // Changes only what the headers say; the body keeps its real length.
    const std::size_t claimed = manner.claims != std::string::npos ? manner.claims : body.size();
    std::vector<std::string> headers = {"Last-Modified: " + manner.modified};
    std::size_t first = 0;
    if (ranged) {
        // Skips "bytes=" and reads up to the dash, so "bytes=5000-" gives 5000. The slip makes the
        // answer begin at another byte than was asked for.
        first = std::stoul(request.Header("Range").substr(6)) + manner.rangeSlip;
        if (first >= body.size())
            return connection.Respond(416);
        headers.push_back(fmt::format("Content-Range: bytes {}-{}/{}", first, claimed - 1, claimed));
        body.erase(0, first);
    }
    // Must be settled before the resize, after which the body never exceeds sendOnly and would
    // always look whole.
    const bool whole = manner.sendOnly >= body.size();
    body.resize(std::min(body.size(), manner.sendOnly));
    // Counts what is claimed and not what is sent, so a body cut by sendOnly falls short of its
    // announced length. A claim of 19,999 resumed at 5000 announces 14,999 bytes.
    std::optional<std::size_t> length = claimed - first;
    if (manner.framing == Framing::Chunks) {
        headers.push_back("Transfer-Encoding: chunked");
        // With a claim set, the head carries both a length and the chunked encoding.
        if (manner.claims == std::string::npos)
            length.reset();
    } else if (manner.framing == Framing::HangUp) {
        length.reset();
    }
    connection.SendHead(ranged ? 206 : 200, length, headers);
    connection.SendRaw(manner.framing == Framing::Chunks ? InChunks(body, whole) : body);
    // Keeps the connection open after the last byte, so the client waits instead of seeing an end.
    if (manner.stalls)
        connection.Stall();
}

}  // namespace test
