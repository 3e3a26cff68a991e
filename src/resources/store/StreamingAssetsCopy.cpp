/*
 * Fetches one file through a web request and writes its bytes to a path, leaving the outcome in
 * the object's own fields.
 */
#include "resources/store/StreamingAssetsCopy.h"

#include "core/files/FileTools.h"
#include "platform/web/WebRequest.h"

namespace QXGAME::QXBoard {

engine::FrameTask StreamingAssetsCopy::Copy(std::string src, std::string dest) {
    // Clears what an earlier copy left, so a reused object does not show an old result while this
    // one waits.
    SetResult(false, IOCode::SUCCEED, std::nullopt);
    engine::WebRequest request(src);
    request.Send();
    co_await request.Finished();

    const engine::ByteView data = request.Data();
    // IsDone turns true on failure too; ResultCode tells the outcomes apart.
    if (!request.Succeeded())
        SetResult(true, IOCode::FAILED, request.Error());
    else if (data.empty())
        SetResult(true, IOCode::FAILED, "StreamingAssets copy got empty bytes: " + src);
    else
        SetResult(true, FileTools::WriteBytesToFile(dest, data, std::ssize(data)), std::nullopt);
}

void StreamingAssetsCopy::SetResult(bool isDone, IOCode result, std::optional<std::string> error) {
    IsDone = isDone;
    ResultCode = result;
    Error = std::move(error);
}

}  // namespace QXGAME::QXBoard
