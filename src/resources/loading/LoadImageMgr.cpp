/*
 * Fetches a picture by trying memory, then the PNG file, then the network, and stops at the first
 * that yields a texture. Both the file and the network go through DownloadImage, which reports
 * back through a callback that fills a local of Fetch. Only a network result is written to disk,
 * but a result from either is remembered in memory.
 */
#include "resources/loading/LoadImageMgr.h"

#include <filesystem>

#include <fmt/core.h>

#include "core/Platform.h"
#include "core/crypto/EncryptMD5Tools.h"
#include "platform/base/Files.h"
#include "platform/base/Log.h"
#include "platform/base/TypeName.h"
#include "platform/web/WebRequest.h"

namespace QXGAME::QXBoard {

using namespace engine;

namespace {

// Hashing the address gives a file name free of slashes and query characters. The extension always
// fits, as Save2LocalPath encodes to PNG whatever format was downloaded.
std::string CacheFileOf(const std::string& url) {
    return fmt::format("{0}/{1}.png", LoadImageMgr::GetLocalPath(),
                       EncryptMD5Tools::Encrypt(url, EncryptMD5Tools::Encoding::UTF8, false));
}

}  // namespace

FrameTask LoadImageMgr::LoadImage(std::string url, LoadedCallback loadEnd) {
    return Fetch(this, std::move(url), std::move(loadEnd));
}

FrameTask LoadImageMgr::Fetch(Ref<LoadImageMgr> manager, std::string url, LoadedCallback loadEnd) {
    TexturePtr texture = manager ? manager->Remembered(url) : nullptr;
    // Holds a reference to a local of this coroutine, which is valid because each download is
    // awaited here before the frame ends.
    const Callback<void(bool, TexturePtr)> keep = [&texture](bool, TexturePtr arrived) { texture = arrived; };

    if (!texture) {
        const std::string file = CacheFileOf(url);
        if (FileExists(file))
            co_await DownloadImage("file://" + file, keep);
    }
    // Also reached when the cache file exists but gave no texture; the download then replaces that
    // file.
    if (!texture) {
        co_await DownloadImage(url, keep);
        if (!texture)
            co_return;
        // Before the caller gets it, who may change or destroy it.
        Save2LocalPath(url, texture);
    }
    // Fetches of one address can overlap. The first live texture stays remembered, and a later
    // fetch still hands its own to its caller.
    if (manager && !manager->Remembered(url))
        manager->imageDic[url] = texture;
    if (loadEnd)
        loadEnd(texture);
}

LoadImageMgr::TexturePtr LoadImageMgr::Remembered(const std::string& url) const {
    const auto found = imageDic.find(url);
    return found != imageDic.end() && engine::IsAlive(found->second) ? found->second : nullptr;
}

FrameTask LoadImageMgr::DownloadImage(std::string url, Callback<void(bool, TexturePtr)> downloadEnd) {
    WebRequest request(url, WebRequest::Handler::Texture);
    request.Send();
    co_await request.Finished();
    downloadEnd(request.Succeeded(), request.GetTexture());
    if (!request.Succeeded())
        LogInfo(request.Error());
}

void LoadImageMgr::Save2LocalPath(const std::string& url, const TexturePtr& texture) {
    try {
        WriteFileAtomically(CacheFileOf(url), Require(texture).Pixels().EncodePng());
    } catch (const std::exception& error) {
        LogError(ShortTypeName(typeid(error)) + ": " + error.what());
    }
}

std::string LoadImageMgr::GetLocalPath() {
    std::string folder = Platform::PERSISTENT_DATA_PATH() + "/pics";
    // Pictures still load without the folder; the failure shows when one is saved.
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    return folder;
}

}  // namespace QXGAME::QXBoard
