#pragma once

#include <string>

#include "platform/render/Display.h"
#include "platform/render/FramePainter.h"
#include "platform/render/GlContext.h"
#include "platform/render/WindowInput.h"

namespace engine {

/// The display that a user sees.
class Window final : public Display {
public:
    Window(const std::string& title, glm::ivec2 size);

    void PollEvents() override;
    void Present() override;
    Picture Capture() override { return painter_.Capture(); }

private:
    void UpdateScreenSize();

    GlContext context_;
    FramePainter painter_;
    WindowInput input_;

    /// For a driver that does not wait for the monitor, in SDL's milliseconds.
    std::uint64_t lastPresent_ = 0;
};

}  // namespace engine
