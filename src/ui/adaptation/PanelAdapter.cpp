/*
 * Places a layer by the mode and reference size that CanvasAdapter publishes, so an adapter must
 * have woken before the first Update.
 */
#include "ui/adaptation/PanelAdapter.h"

#include "platform/scene/Screen.h"
#include "ui/adaptation/CanvasAdapter.h"

namespace QXGAME::QXBoard {

using namespace engine;

void PanelAdapter::UpdateAdaptive() {
    const Vec2 screen(Screen::Width(), Screen::Height());
    // Anchors are fractions of the screen: on a height of 2000, a safe area from 100 to 1900 gives
    // 0.05 and 0.95.
    rectTrans->SetAnchorMin(Screen::SafeArea().Min() / screen);
    rectTrans->SetAnchorMax(Screen::SafeArea().Max() / screen);
}

void PanelAdapter::Update() {
    const CanvasAdapter& canvas = *CanvasAdapter::Instance;
    switch (canvas.AdaptiveType) {
        case AdaptiveType::Expand:
            rectTrans->SetAnchorMin(Vec2(0.5f));
            rectTrans->SetAnchorMax(Vec2(0.5f));
            // Both anchors are one point, so the size delta is the layer's whole size. In Match,
            // zero makes it exactly fill the anchors' span.
            Fit(canvas.ReferenceResolutoin);
            break;
        case AdaptiveType::Match:
            UpdateAdaptive();
            Fit(Vec2(0));
            break;
    }
}

void PanelAdapter::Fit(Vec2 sizeDelta) {
    // Only final values are written: a detour through others would have the canvas rebuilt every frame.
    rectTrans->SetLocalScale(Vec3(1));
    rectTrans->SetAnchoredPosition(Vec2(0));
    rectTrans->SetSizeDelta(sizeDelta);
}

}  // namespace QXGAME::QXBoard
