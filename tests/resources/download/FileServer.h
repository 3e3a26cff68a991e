#pragma once

#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "support/http/HttpServer.h"

namespace test {

/// A static web server over a folder, which can be told to misbehave about a file.
class FileServer {
public:
    /// How the end of a body is told.
    enum class Framing { Length, Chunks, HangUp };

    struct Manner {
        int status = 0;                            ///< Answers with nothing but this.
        std::size_t sendOnly = std::string::npos;  ///< Of the body that it announces.
        bool stalls = false;                       ///< Then, instead of hanging up.
        bool silent = false;                       ///< Says nothing at all, until the client hangs up.
        bool silentToRanges = false;               ///< The same, to a request for a range.
        bool ignoresRange = false;
        bool alwaysNotModified = false;
        int rangeSlip = 0;  ///< Starts a range that much later than asked.
        Framing framing = Framing::Length;
        /// The size of the file as the head gives it, in the length of the body (also next to chunks) and the
        /// total of a range, whatever the file's true size.
        std::size_t claims = std::string::npos;
        std::string modified = "Tue, 15 Nov 1994 08:12:31 GMT";
    };

    explicit FileServer(std::string folder);

    std::string Url() const { return server_.Url(); }
    void Put(const std::string& name, std::string_view content) const;
    void Set(const std::string& name, Manner manner);

    /// The GET requests since the last call: "name", "name if-modified" or "name bytes=5-".
    std::vector<std::string> TakeRequests();

private:
    void Serve(const HttpRequest& request, HttpConnection& connection);

    const std::string folder_;
    std::size_t requestsTaken_ = 0;
    std::mutex mutex_;
    std::map<std::string, Manner> manners_;
    HttpServer server_;
};

}  // namespace test
