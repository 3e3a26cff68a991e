#pragma once

#include <optional>
#include <vector>

#include "platform/toolkit/graphics/DrawList.h"
#include "platform/toolkit/graphics/Graphic.h"

namespace engine {

/// A graphic that is showing.
struct ShownGraphic {
    Ref<Graphic> graphic;

    /// The nearest canvas on or above it.
    Ref<Canvas> canvas;

    /// The part of the screen, in pixels, that the RectClips on and above it leave. Nothing: all of it.
    std::optional<Rect> clip;
};

/// Turns the canvases into draw lists, in the Draw phase of every frame. Main thread only.
class Drawing {
public:
    /// The lists of the latest frame, back to front. They are good until the next frame, or the next call of
    /// ShownGraphics.
    static std::vector<const DrawList*> Lists();

    /// Every graphic on every canvas as the scene is now, back to front.
    static std::vector<ShownGraphic> ShownGraphics();

private:
    friend class Graphic;

    /// May be repeated.
    static void JoinFrameLoop();
};

}  // namespace engine
