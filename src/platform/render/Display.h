#pragma once

#include <memory>
#include <string>

#include <glm/vec2.hpp>

#include "platform/assets/Picture.h"

namespace engine {

/// Where frames go and input comes from: a window, or nothing at all. There is one at a time, on the main
/// thread. A turn of the main loop is PollEvents, a step of the frame loop, Present.
class Display {
public:
    /// Whether a window would be seen by anyone.
    static bool IsAvailable();

    /// A window that the user can resize. It keeps Screen at its size in pixels. Throws IoError.
    static std::unique_ptr<Display> OpenWindow(const std::string& title, glm::ivec2 size);

    /// Shows nothing and costs nothing per frame: it starts OpenGL only when a picture is asked for. It
    /// leaves Screen as it is.
    static std::unique_ptr<Display> OpenHeadless();

    virtual ~Display() = default;

    /// Hands what the user did to Input, Screen and Application: minimising pauses, and closing quits.
    virtual void PollEvents() = 0;

    /// Shows the frame that was stepped last. A window waits for the monitor's next refresh.
    virtual void Present() = 0;

    /// The frame that was stepped last, opaque and at the size of Screen. Throws IoError.
    virtual Picture Capture() = 0;

    /// Writes Capture as a PNG file. Throws IoError.
    void SaveScreenshot(const std::string& path);
};

}  // namespace engine
