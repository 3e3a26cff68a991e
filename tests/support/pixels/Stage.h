#pragma once

#include <string>

#include "platform/scene/World.h"
#include "platform/toolkit/canvas/Canvas.h"
#include "platform/toolkit/graphics/Image.h"
#include "platform/toolkit/text/Text.h"

// Short ways to put things on the screen.

namespace test {

/// Sets the screen's size and makes a root canvas, on which a unit is a pixel.
engine::Canvas& MakeCanvas(int width, int height);

/// A child whose rectangle is measured from its parent's lower left corner.
engine::SceneObject& AddChild(const engine::Component& parent, engine::Rect rect, std::string name = "Child");

engine::Image& AddImage(const engine::Component& parent, engine::Rect rect, engine::Color color = {});

engine::Text& AddText(const engine::Component& parent, engine::Rect rect, std::string text, int fontSize);

}  // namespace test
