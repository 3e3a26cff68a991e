#include "core/files/FileTools.h"
#include "platform/assets/Bundle.h"
#include "platform/assets/Template.h"
#include "platform/base/Log.h"
#include "platform/web/WebRequest.h"

namespace QXGAME::QXBoard {

engine::FrameTask FileTools::CopyStreamingAssetsToFile(std::string src, std::string dest, bool force) {
    do {
        engine::WebRequest request(src);
        request.Send();
        // At least a frame for each attempt: a request that fails at once must not make the retries spin.
        co_await request.Finished();
        if (request.Succeeded()) {
            if (!request.Data().empty())
                WriteBytesToFile(dest, request.Data(), std::ssize(request.Data()));
            co_return;
        }
        engine::LogWarning(request.Error());
    } while (force);
}

engine::FrameTask FileTools::LoadAssetbundleFromLocal(std::string path, std::string name) {
    engine::WebRequest request("file:///" + path + "/" + name);
    request.Send();
    co_await engine::WaitUntilDone(&request);
    if (!request.Succeeded())
        throw engine::IoError(request.Error());
    const auto bundle = engine::Bundle::Open(engine::BundleFile::Open(engine::ToBytes(request.Text())),
                                             engine::Bundle::Role::Content);
    if (!bundle || bundle->Entries().empty())
        throw engine::FormatError(name + " is no bundle with assets");
    engine::Instantiate(engine::PrototypeOf(bundle->Load<engine::Template>(bundle->Entries().front().path)));
}

}  // namespace QXGAME::QXBoard
