#pragma once

#include <memory>

#include "net/http/HttpInfo.h"
#include "platform/scene/FrameTask.h"
#include "platform/web/WebRequest.h"

namespace QXGAME::QXBoard {

/// One request at a time. A job is held by the manager's pool while it is idle and by its frame task while it
/// runs.
class Http : public std::enable_shared_from_this<Http> {
public:
    struct ErrorCode {
        static constexpr int Success = 0;
        static constexpr int NoResponse = -1;
    };

    /// Makes the request that Info describes, as a frame task of the manager. The callback runs in a later
    /// frame, and then the job returns to the pool. `isJson` says that Param is the body as it is.
    void Start(bool isJson);

    std::unique_ptr<engine::WebRequest> UWR;  ///< Only while a request runs.
    HttpInfo Info;

private:
    /// `self` keeps the job alive.
    engine::FrameTask Send(bool isJson, std::shared_ptr<Http> self);

    void SendRequest(bool isJson);
    void Done();
    void Error();
    void Finish(int code, const std::string& text);
    void Reset();
};

}  // namespace QXGAME::QXBoard
