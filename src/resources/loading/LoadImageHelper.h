#pragma once

#include <string>

#include "resources/loading/LoadImageMgr.h"

namespace engine {
class RawImage;
}

namespace QXGAME::QXBoard {

/// Remote pictures for code that has no frame task of its own. A download that fails does not call back.
class LoadImageHelper {
public:
    /// Shows the picture on the raw image, unless that is destroyed first. Does nothing for an empty address.
    static void LoadImage(engine::Ref<engine::RawImage> rawImage, const std::string& url);

    /// An empty address calls back at once, with null.
    static void LoadImage(const std::string& url, LoadImageMgr::LoadedCallback callback);

private:
    static engine::FrameTask LoadTeture(std::string url, LoadImageMgr::LoadedCallback cb);
};

}  // namespace QXGAME::QXBoard
