#pragma once

#include <cstdint>

#include "platform/base/Geometry.h"
#include "platform/toolkit/canvas/CanvasScaler.h"

namespace QXGAME::QXBoard {

enum class AdaptiveType : std::int32_t {
    Match,   ///< The canvas matches the screen's short side, and the layers fill the safe area.
    Expand,  ///< The canvas grows to show the whole reference area, and the layers are centred at that size.
};

/// Chooses how the canvas on its object scales, whenever the screen changes its size. Screens shaped like a
/// phone get Match, all others Expand.
class CanvasAdapter final : public engine::Component {
public:
    /// The adapter that woke last.
    static inline engine::Ref<CanvasAdapter> Instance;

    /// The scaler's, as of when the adapter woke.
    engine::Vec2 ReferenceResolutoin{0};
    QXBoard::AdaptiveType AdaptiveType = QXBoard::AdaptiveType::Match;

    void CheckResolution();
    void Adaptive();

private:
    void Awake() override;
    void Update() override { CheckResolution(); }

    float lastwidth = 0;
    float lastheight = 0;
    engine::Ref<engine::CanvasScaler> canvasScaler;
};

}  // namespace QXGAME::QXBoard
