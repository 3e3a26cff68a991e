/*
 * Watches the screen size and sets the canvas scaler to suit its shape; PanelAdapter reads the
 * outcome from Instance.
 */
#include "ui/adaptation/CanvasAdapter.h"

#include "platform/scene/SceneObject.h"
#include "platform/scene/Screen.h"

namespace QXGAME::QXBoard {

using namespace engine;

void CanvasAdapter::Awake() {
    Instance = this;
    // The scaler must sit on the same object, as it is used at once.
    canvasScaler = Owner().GetComponent<CanvasScaler>();
    ReferenceResolutoin = canvasScaler->referenceResolution;
    canvasScaler->scaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
}

void CanvasAdapter::CheckResolution() {
    const Vec2 size(Screen::Width(), Screen::Height());
    // The stored size starts at 0 by 0, so the first frame with a real screen size runs Adaptive.
    if (size == Vec2(lastwidth, lastheight))
        return;
    lastwidth = size.x;
    lastheight = size.y;
    Adaptive();
}

void CanvasAdapter::Adaptive() {
    const bool portrait = Screen::Width() < Screen::Height();
    const float ratio = static_cast<float>(Screen::Width()) / static_cast<float>(Screen::Height());
    // 1080 by 1920 gives 0.5625 and matches the width (0); 1920 by 1080 gives 1.78 and matches the
    // height (1). A 1536 by 2048 tablet gives 0.75 and expands, as does a square.
    if (portrait ? ratio >= 0.4f && ratio <= 0.6f : ratio >= 1.6f && ratio <= 2.5f) {
        canvasScaler->screenMatchMode = CanvasScaler::ScreenMatchMode::MatchWidthOrHeight;
        canvasScaler->matchWidthOrHeight = portrait ? 0 : 1;
        AdaptiveType = QXBoard::AdaptiveType::Match;
    } else {
        canvasScaler->screenMatchMode = CanvasScaler::ScreenMatchMode::Expand;
        AdaptiveType = QXBoard::AdaptiveType::Expand;
    }
}

}  // namespace QXGAME::QXBoard
