/*
 * Measures a rectangle by its world corners and takes the results into a canvas's local space
 * through the inverse of its transform.
 */
#include "ui/guide/CanvasPoints.h"

namespace QXGAME::QXBoard {

using namespace engine;

Vec2 WorldToCanvasPos(const Canvas& canvas, Vec2 world) {
    return canvas.Transform().InverseTransformPoint({world, 0});
}

Vec2 CenterOnCanvas(const Canvas& canvas, const RectTransform& rect, Vec2 shift) {
    const auto corners = rect.WorldCorners();
    const Vec2 size(corners[3].x - corners[0].x, corners[1].y - corners[0].y);
    // The shift is added before the conversion, so a canvas scaled by 2 moves the centre by half
    // of it.
    return WorldToCanvasPos(canvas, Vec2(corners[0]) + size / 2.0f + shift);
}

float RadiusOnCanvas(const Canvas& canvas, const RectTransform& rect) {
    const auto corners = rect.WorldCorners();
    // Corners 0 and 2 are opposite: 6 by 8 on the canvas gives 10 / 2 = 5.
    return glm::distance(WorldToCanvasPos(canvas, corners[0]), WorldToCanvasPos(canvas, corners[2])) / 2;
}

}  // namespace QXGAME::QXBoard
