#include "core/files/FileTools.h"
#include "platform/base/Log.h"
#include "platform/web/WebRequest.h"

namespace QXGAME::QXBoard {

engine::FrameTask FileTools::CopyStreamingAssetsToFile(std::string src, std::string dest, bool force) {
    do {
        engine::WebRequest request(src);
        request.Send();
        // At least a frame for each attempt: a request that fails at once must not make the retries spin.
        co_await engine::NextFrame();
        co_await engine::WaitUntilDone(&request);
        if (request.Succeeded()) {
            if (!request.Data().empty())
                WriteBytesToFile(dest, request.Data(), std::ssize(request.Data()));
            co_return;
        }
        engine::LogWarning(request.Error());
    } while (force);
}

}  // namespace QXGAME::QXBoard
