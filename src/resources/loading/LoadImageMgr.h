#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "core/MonoSingleton.h"
#include "platform/assets/Texture.h"
#include "platform/base/Callback.h"

namespace QXGAME::QXBoard {

/// Gets pictures by their web address: from memory, else from a cache of PNG files, else from the network.
/// Neither cache is ever cleaned, or checked against the server.
class LoadImageMgr final : public MonoSingleton<LoadImageMgr> {
public:
    using TexturePtr = std::shared_ptr<engine::Texture>;
    using LoadedCallback = engine::Callback<void(TexturePtr)>;

    /// Calls back in its first step for a picture that is in memory, and never for one that cannot be had.
    engine::FrameTask LoadImage(std::string url, LoadedCallback loadEnd);

    /// One fetch, without the caches. A failure is logged as information.
    static engine::FrameTask DownloadImage(std::string url,
                                           engine::Callback<void(bool success, TexturePtr)> downloadEnd);

    /// Writes the address's cache file, whole or not at all. A failure is logged.
    static void Save2LocalPath(const std::string& url, const TexturePtr& texture);

    /// The folder of the cache files, which is created if it is missing.
    static std::string GetLocalPath();

private:
    /// Not a member, so that a picture still arrives when a scene change has taken the manager.
    static engine::FrameTask Fetch(engine::Ref<LoadImageMgr> manager, std::string url,
                                   LoadedCallback loadEnd);

    /// Null also for a texture that someone has destroyed.
    TexturePtr Remembered(const std::string& url) const;

    std::unordered_map<std::string, TexturePtr> imageDic;
};

}  // namespace QXGAME::QXBoard
