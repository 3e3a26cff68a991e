#pragma once

#include "platform/scene/Component.h"

namespace engine {

/// Lets the graphics of the canvas on its object be touched.
class GraphicRaycaster : public Component {};

}  // namespace engine
