#pragma once

#include <optional>

#include "platform/base/Geometry.h"

namespace engine {

/// The screen in pixels, measured from its bottom left. The window, or a test, sets it.
class Screen {
public:
    static int Width() { return width_; }
    static int Height() { return height_; }

    /// The part that no notch or system bar covers. It never reaches beyond the screen.
    static Rect SafeArea();

    /// Sizes below 1 count as 1.
    static void SetSize(int width, int height);

    /// Without one, the whole screen is safe.
    static void SetSafeArea(std::optional<Rect> area) { safeArea_ = area; }

private:
    static inline int width_ = 1080;
    static inline int height_ = 1920;
    static inline std::optional<Rect> safeArea_;
};

}  // namespace engine
