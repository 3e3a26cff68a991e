#pragma once

#include <memory>
#include <optional>
#include <string>

#include "core/MonoSingleton.h"
#include "net/http/GQueue.h"
#include "net/http/Http.h"

namespace QXGAME::QXBoard {

/// The scripts' HTTP requests, all of them marked as JSON. Each call returns at once, and any number of
/// requests may run side by side. Time-outs are in seconds; 0 is none.
class HttpManager final : public MonoSingleton<HttpManager> {
public:
    /// Times out after 5 seconds.
    void SendGet(std::string url, HttpCallback callback);

    void SendPost(std::string url, engine::Json param, HttpCallback callback, int timeout);

    /// Without a text, an error is logged, nothing is sent and the callback never runs.
    void SendPostJson(std::string url, const std::optional<std::string>& paramJson, HttpCallback callback,
                      int timeout);

    /// The idle jobs. While it is null, sending throws NullReferenceError.
    std::shared_ptr<GQueue<Http>> HttpQueue = std::make_shared<GQueue<Http>>();

private:
    void StartJob(HttpInfo info, bool isJson);
};

}  // namespace QXGAME::QXBoard
