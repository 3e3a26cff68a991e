/*
 * Limits the safe area to the screen when it is read, not when it is set, so a later change of
 * size is taken into account.
 */
#include "platform/scene/Screen.h"

#include <algorithm>

namespace engine {

Rect Screen::SafeArea() {
    const Vec2 size(width_, height_);
    const Vec2 min = safeArea_ ? glm::clamp(safeArea_->Min(), Vec2(0), size) : Vec2(0);
    // Using min as the lower bound keeps the width and height from going negative.
    const Vec2 max = safeArea_ ? glm::clamp(safeArea_->Max(), min, size) : size;
    return {min.x, min.y, max.x - min.x, max.y - min.y};
}

void Screen::SetSize(int width, int height) {
    width_ = std::max(width, 1);
    height_ = std::max(height, 1);
}

}  // namespace engine
