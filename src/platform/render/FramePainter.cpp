#include "platform/render/FramePainter.h"

#include "platform/render/RenderTarget.h"
#include "platform/scene/Screen.h"
#include "platform/toolkit/graphics/Drawing.h"

namespace engine {

int FramePainter::Paint() {
    return renderer_.Draw(Drawing::Lists(), {Screen::Width(), Screen::Height()});
}

Picture FramePainter::Capture() {
    const RenderTarget target({Screen::Width(), Screen::Height()});
    Paint();
    return target.Read();
}

}  // namespace engine
