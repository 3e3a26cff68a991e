#include "FileServer.h"

#include <algorithm>

#include <fmt/core.h>

#include "platform/base/Files.h"
#include "support/Folders.h"

namespace test {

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
    for (const auto requests = server_.Requests(); requestsTaken_ < requests.size(); ++requestsTaken_) {
        const HttpRequest& request = requests[requestsTaken_];
        const std::string condition =
            request.Header("If-Modified-Since").empty() ? request.Header("Range") : "if-modified";
        if (request.method == "GET")
            lines.push_back(request.target.substr(1) + (condition.empty() ? "" : " ") + condition);
    }
    return lines;
}

void FileServer::Serve(const HttpRequest& request, HttpConnection& connection) {
    std::unique_lock lock(mutex_);
    const Manner manner = manners_[request.target.substr(1)];
    lock.unlock();

    const std::string path = folder_ + request.target;
    const std::string since = request.Header("If-Modified-Since");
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
    std::vector<std::string> headers = {"Last-Modified: " + manner.modified};
    if (ranged) {
        const std::size_t first = std::stoul(request.Header("Range").substr(6)) + manner.rangeSlip;
        if (first >= body.size())
            return connection.Respond(416);
        headers.push_back(fmt::format("Content-Range: bytes {}-{}/{}", first, body.size() - 1, body.size()));
        body.erase(0, first);
    }
    connection.SendHead(ranged ? 206 : 200, body.size(), headers);
    connection.SendRaw(std::string_view(body).substr(0, manner.sendOnly));
    if (manner.stalls)
        connection.Stall();
}

}  // namespace test
