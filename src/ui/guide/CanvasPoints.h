#pragma once

#include "platform/scene/RectTransform.h"
#include "platform/toolkit/canvas/Canvas.h"

// Where a rectangle lies in the local coordinates of a canvas, which need not be the one that it is on.

namespace QXGAME::QXBoard {

/// The x and y of `world` are a point on the screen.
engine::Vec2 WorldToCanvasPos(const engine::Canvas& canvas, engine::Vec2 world);

/// `shift` is in screen pixels.
engine::Vec2 CenterOnCanvas(const engine::Canvas& canvas, const engine::RectTransform& rect,
                            engine::Vec2 shift = engine::Vec2(0));

/// Half the diagonal.
float RadiusOnCanvas(const engine::Canvas& canvas, const engine::RectTransform& rect);

}  // namespace QXGAME::QXBoard
