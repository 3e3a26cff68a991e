#pragma once

#include <memory>
#include <string>

#include <glm/vec2.hpp>

struct SDL_Window;

namespace engine {

/// The process's one OpenGL ES 3 context and the window that it belongs to. It is current on the main thread
/// for as long as it lives, and must outlive everything that holds OpenGL objects.
class GlContext {
public:
    /// Whether there is a desktop, or the like, on which a window would be seen.
    static bool HasDisplay();

    /// Without a visible window, to draw into a RenderTarget. Needs no display. Throws IoError.
    GlContext();

    /// With a window that the user can resize. Throws IoError.
    GlContext(const std::string& title, glm::ivec2 size);

    SDL_Window* Window() const { return window_.get(); }

private:
    struct VideoSystem {
        /// Null leaves the choice of the driver to SDL.
        explicit VideoSystem(const char* driver);
        VideoSystem(const VideoSystem&) = delete;
        VideoSystem& operator=(const VideoSystem&) = delete;
        ~VideoSystem();
    };

    struct Release {
        void operator()(SDL_Window* window) const;
        void operator()(void* context) const;
    };

    void Open(const char* title, glm::ivec2 size, unsigned flags);

    VideoSystem video_;
    std::unique_ptr<SDL_Window, Release> window_;
    std::unique_ptr<void, Release> context_;
};

}  // namespace engine
