/*
 * Starts picture loads through CoroutineMaker, so that callers have nothing to await. The raw
 * image overload only wraps a callback around the other one, which also deals with the empty
 * address.
 */
#include "resources/loading/LoadImageHelper.h"

#include "core/CoroutineMaker.h"
#include "platform/toolkit/graphics/RawImage.h"

namespace QXGAME::QXBoard {

void LoadImageHelper::LoadImage(engine::Ref<engine::RawImage> rawImage, const std::string& url) {
    LoadImage(url, [rawImage](LoadImageMgr::TexturePtr texture) {
        // Tested on arrival, because the image may be gone by then and an empty address delivers
        // null.
        if (rawImage && texture)
            rawImage->SetTexture(std::move(texture));
    });
}

void LoadImageHelper::LoadImage(const std::string& url, LoadImageMgr::LoadedCallback callback) {
    if (!url.empty())
        CoroutineMaker::Make(LoadTeture(url, std::move(callback)), nullptr);
    else if (callback)
        callback(nullptr);
}

engine::FrameTask LoadImageHelper::LoadTeture(std::string url, LoadImageMgr::LoadedCallback cb) {
    return LoadImageMgr::Instance()->LoadImage(std::move(url), std::move(cb));
}

}  // namespace QXGAME::QXBoard
