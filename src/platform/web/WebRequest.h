#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/base/Bytes.h"
#include "platform/scene/FrameTask.h"
#include "platform/web/HttpClient.h"

namespace engine {

class Texture;
struct WebExchange;

/// One fetch, which runs off the main thread: set it up, Send it, and poll IsDone once per frame. Destroying
/// it abandons the fetch without waiting. Main thread only.
///
/// An address is one of
/// - "http://..." or "https://...": redirects are followed and certificates verified;
/// - "file://PATH", or a bare absolute path;
/// - "jar:file://PACKAGE!/ENTRY", where PACKAGE is a folder or a zip file.
/// Local paths are taken as they are, without percent-decoding, and answer 200, or 404 when they cannot be
/// read.
class WebRequest {
public:
    /// What becomes of the answer's body.
    enum class Handler { Memory, Texture };

    enum class Result {
        InProgress,
        Success,
        ConnectionError,  ///< No answer arrived, or only a part of one, or a file was unreadable.
        StatusError,      ///< A whole answer arrived, with a status of 400 or above.
        DataError,        ///< The handler could not use the body: it is no picture.
    };

    explicit WebRequest(std::string url = {}, Handler handler = Handler::Memory);
    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;
    ~WebRequest();

    // The setters, and Send itself, throw StateError once the request has been sent.

    void SetUrl(std::string url);
    /// "GET" unless set. Throws ArgumentError unless it is a word of capital letters.
    void SetMethod(std::string method);
    /// Replaces a header of that name. Throws ArgumentError for a line break or a NUL in either.
    void SetHeader(const std::string& name, const std::string& value);
    /// For the whole exchange, in real time. 0 or less, the default, is none.
    void SetTimeout(int seconds);
    void SetUploadData(Bytes body);

    /// A bad address is no exception: it shows in the result, like every other failure.
    void Send();

    /// Waits until it is done, and for at least one frame, so that what follows never depends on how quick
    /// the other threads were. The request must outlive the task.
    FrameTask Finished() const;

    bool IsDone() const { return Outcome() != Result::InProgress; }
    bool Succeeded() const { return Outcome() == Result::Success; }
    Result Outcome() const;

    // These are empty, or 0, until the request is done.

    /// Empty exactly when the request succeeded.
    std::string Error() const;
    /// The status of the last answer, also of one that broke off. 0 when none arrived.
    int ResponseCode() const;
    /// The body, for the memory handler. Empty after a connection error.
    ByteView Data() const;
    std::string_view Text() const { return AsText(Data()); }
    /// The decoded picture, for the texture handler. Null unless the request succeeded.
    std::shared_ptr<Texture> GetTexture();

private:
    HttpQuery& Unsent();

    HttpQuery query_;
    bool sent_ = false;
    std::shared_ptr<WebExchange> exchange_;
    std::shared_ptr<Texture> texture_;
};

}  // namespace engine
