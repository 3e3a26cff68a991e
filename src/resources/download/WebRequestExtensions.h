#pragma once

#include "platform/web/HttpStream.h"

namespace QXGAME::QXBoard {

/// Gives the response of a request whatever its status, 304 and 404 included. Other failures pass through.
class WebRequestExtensions {
public:
    WebRequestExtensions() = delete;

    static engine::HttpResponse BetterGetResponse(engine::HttpStream& request) {
        try {
            return request.GetResponse();
        } catch (const engine::HttpError& error) {
            if (error.kind != engine::HttpError::Kind::Status)
                throw;
            return error.response;
        }
    }

    /// For the job on the transfer pool that completes a request which another thread began.
    static engine::HttpResponse BetterEndGetResponse(engine::HttpStream& request) {
        return BetterGetResponse(request);
    }
};

}  // namespace QXGAME::QXBoard
