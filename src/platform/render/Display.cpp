/*
 * Provides the two kinds of display, a real window and a headless one, and saves screenshots of
 * either through the virtual Capture.
 */
#include "platform/render/Display.h"

#include "platform/base/Files.h"
#include "platform/render/FramePainter.h"
#include "platform/render/GlContext.h"
#include "platform/render/Window.h"

namespace engine {
namespace {

class HeadlessDisplay final : public Display {
public:
    void PollEvents() override {}
    void Present() override {}

    Picture Capture() override {
        // The first capture pays for starting OpenGL; later ones reuse the device.
        if (!device_)
            device_ = std::make_unique<Device>();
        return device_->painter.Capture();
    }

private:
    // The order matters: the painter needs a context when it is made and when it is destroyed.
    struct Device {
        GlContext context;
        FramePainter painter;
    };

    std::unique_ptr<Device> device_;
};

}  // namespace

bool Display::IsAvailable() {
    return GlContext::HasDisplay();
}

std::unique_ptr<Display> Display::OpenWindow(const std::string& title, glm::ivec2 size) {
    return std::make_unique<Window>(title, size);
}

std::unique_ptr<Display> Display::OpenHeadless() {
    return std::make_unique<HeadlessDisplay>();
}

void Display::SaveScreenshot(const std::string& path) {
    // The picture is captured and encoded before any writing starts.
    WriteFileAtomically(path, Capture().EncodePng());
}

}  // namespace engine
