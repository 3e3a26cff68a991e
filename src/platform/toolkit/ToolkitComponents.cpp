/*
 * Hands the toolkit's component types to the component registry, grouped as canvas, graphics, text
 * and controls.
 */
#include "platform/toolkit/ToolkitComponents.h"

#include "platform/scene/ComponentType.h"
#include "platform/toolkit/canvas/Canvas.h"
#include "platform/toolkit/canvas/CanvasScaler.h"
#include "platform/toolkit/canvas/RectClip.h"
#include "platform/toolkit/controls/Button.h"
#include "platform/toolkit/controls/GridLayout.h"
#include "platform/toolkit/controls/ScrollView.h"
#include "platform/toolkit/events/GraphicRaycaster.h"
#include "platform/toolkit/graphics/Image.h"
#include "platform/toolkit/graphics/RawImage.h"
#include "platform/toolkit/text/InputField.h"
#include "platform/toolkit/text/Text.h"

namespace engine {

// Must run before the first template or script that uses one of these names. A new toolkit
// component needs a place in one of the lists to be registered here.
void RegisterToolkitComponents() {
    RegisterComponents<Canvas, CanvasScaler, RectClip>();
    RegisterComponents<Graphic, Image, RawImage>();
    RegisterComponents<Text, InputField>();
    RegisterComponents<GraphicRaycaster, Button, ScrollView, GridLayout>();
}

}  // namespace engine
