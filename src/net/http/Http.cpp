/*
 * Runs one HTTP job as a frame task. Start prepares the web request, and Send sends it, looks once
 * a frame whether it is done, and leaves the result to Done or Error. Both pass through Finish,
 * which calls back and then resets the job into the pool.
 */
#include "net/http/Http.h"

#include "net/http/HttpManager.h"
#include "platform/base/Log.h"

namespace QXGAME::QXBoard {
namespace {

constexpr int kStatusOk = 200;

std::string BodyOf(const engine::Json& param, bool isJson) {
    if (!isJson)
        return engine::WriteJson(param);
    // SendPostJson passes a null value for a missing text. The throw makes Send reset the job,
    // without a callback.
    if (!param.is_string())
        throw engine::NullReferenceError("the JSON text of the request is missing");
    return std::string(param.get_string());
}

}  // namespace

void Http::Start(bool isJson) {
    if (!UWR)
        UWR = std::make_unique<engine::WebRequest>();
    UWR->SetHeader("Content-Type", "application/json;charset=UTF-8");
    UWR->SetTimeout(Info.Timeout);
    HttpManager::Instance()->StartTask(Send(isJson, shared_from_this()));
}

engine::FrameTask Http::Send(bool isJson, [[maybe_unused]] std::shared_ptr<Http> self) {
    try {
        SendRequest(isJson);
    } catch (...) {
        Reset();
        throw;
    }

    do {
        co_await engine::NextFrame();
    } while (!UWR->IsDone());

    if (UWR->Succeeded() && UWR->ResponseCode() == kStatusOk)
        Done();
    else
        Error();
}

void Http::SendRequest(bool isJson) {
    UWR->SetUrl(Info.Url);
    UWR->SetMethod(Info.MethodType);
    if (Info.MethodType == "POST")
        UWR->SetUploadData(engine::ToBytes(BodyOf(Info.Param, isJson)));
    UWR->Send();
}

void Http::Done() {
    const std::string text(UWR->Text());
    engine::LogInfo("Recv web request : " + text);
    Finish(ErrorCode::Success, text);
}

void Http::Error() {
    const std::string text = UWR->Error();
    const int status = UWR->ResponseCode();
    engine::LogInfo("Recv web response error : " + text);
    // A 404 is passed on as 404, but a 200 that failed becomes -1, so that the callback cannot
    // take it for an answer.
    Finish(status == 0 || status == kStatusOk ? ErrorCode::NoResponse : status, text);
}

void Http::Finish(int code, const std::string& text) {
    // Must come before Reset, which clears the callback. The job is not yet in the pool, so a
    // request started from the callback gets another one.
    if (Info.Callback)
        engine::RunLoggingErrors([&] { Info.Callback(code, text); });
    Reset();
}

void Http::Reset() {
    UWR.reset();
    Info = {};
    // Without a manager or pool the job is simply let go.
    if (const engine::Ref<HttpManager> manager = HttpManager::Instance(); manager && manager->HttpQueue)
        manager->HttpQueue->Enqueue(shared_from_this());
}

}  // namespace QXGAME::QXBoard
