/*
 * Packs each call into an HttpInfo and hands it to a pooled Http job, which runs it and later
 * returns itself to the pool.
 */
#include "net/http/HttpManager.h"

namespace QXGAME::QXBoard {

void HttpManager::SendGet(std::string url, HttpCallback callback) {
    // The timeout is left out so that HttpInfo's default applies. The null parameter is never
    // sent, because only a POST has a body.
    StartJob({std::move(url), nullptr, "GET", std::move(callback)}, false);
}

void HttpManager::SendPost(std::string url, engine::Json param, HttpCallback callback, int timeout) {
    StartJob({std::move(url), std::move(param), "POST", std::move(callback), timeout}, false);
}

void HttpManager::SendPostJson(std::string url, const std::optional<std::string>& paramJson,
                               HttpCallback callback, int timeout) {
    // Null marks a missing text and is refused later by BodyOf; an empty text is still a string
    // and is sent.
    const engine::Json param = paramJson ? engine::Json(*paramJson) : engine::Json();
    StartJob({std::move(url), param, "POST", std::move(callback), timeout}, true);
}

void HttpManager::StartJob(HttpInfo info, bool isJson) {
    if (!HttpQueue)
        throw engine::NullReferenceError("HttpQueue is not set");
    const std::shared_ptr<Http> job = HttpQueue->Dequeue();
    job->Info = std::move(info);
    job->Start(isJson);
}

}  // namespace QXGAME::QXBoard
