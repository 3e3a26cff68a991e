#pragma once

#include "platform/scene/RectTransform.h"

namespace QXGAME::QXBoard {

/// Fits a layer to the screen every frame, in the way that the CanvasAdapter has chosen.
class PanelAdapter final : public engine::Component {
public:
    /// Sets the anchors to the corners of the safe area.
    void UpdateAdaptive();

private:
    void Start() override { rectTrans = Transform(); }
    void Update() override;

    /// Centres the layer on its anchors, at their span plus `sizeDelta`.
    void Fit(engine::Vec2 sizeDelta);

    engine::Ref<engine::RectTransform> rectTrans;
};

}  // namespace QXGAME::QXBoard
