/*
 * Gathers the draw lists of the frame and the immediate GUI and renders them to the bound
 * framebuffer or to a picture.
 */
#include "platform/render/FramePainter.h"

#include "platform/render/RenderTarget.h"
#include "platform/render/gui/ImmediateGui.h"
#include "platform/scene/Screen.h"
#include "platform/toolkit/graphics/Drawing.h"

namespace engine {

int FramePainter::Paint() {
    std::vector<const DrawList*> lists = Drawing::Lists();
    if (const DrawList* gui = ImmediateGui::List())
        lists.push_back(gui);
    return renderer_.Draw(lists, {Screen::Width(), Screen::Height()});
}

Picture FramePainter::Capture() {
    // Made before Paint, which draws into whichever framebuffer is bound.
    const RenderTarget target({Screen::Width(), Screen::Height()});
    Paint();
    return target.Read();
}

}  // namespace engine
