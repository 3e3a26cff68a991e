/*
 * Starts SDL's video system and opens a window with an OpenGL ES 3 context, either visible or
 * hidden on the offscreen driver. Both constructors choose the driver through VideoSystem and then
 * share Open. The members are declared in the order video system, window, context, so they are
 * released in reverse, also when Open throws.
 */
#include "platform/render/GlContext.h"

#include <string_view>

#include <SDL.h>
#include <dlfcn.h>
#include <fmt/core.h>
#include <link.h>

#include "platform/base/Errors.h"

namespace engine {
namespace {

constexpr const char* kOffscreenDriver = "offscreen";

[[noreturn]] void ThrowSdlError(std::string_view action) {
    throw IoError(fmt::format("cannot {}: {}", action, SDL_GetError()));
}

/// Graphics drivers keep memory in globals. Once SDL has unloaded them, a leak checker takes it for lost.
void KeepDriverLoadedForLeakChecks() {
#ifdef __SANITIZE_ADDRESS__
    dl_iterate_phdr(
        [](dl_phdr_info* library, std::size_t, void*) {
            // RTLD_NOLOAD only finds a library that is loaded already, and RTLD_NODELETE then
            // keeps it in memory when SDL closes it.
            dlopen(library->dlpi_name, RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
            return 0;
        },
        nullptr);
#endif
}

}  // namespace

GlContext::VideoSystem::VideoSystem(const char* driver) {
    // Signals are the application's business, and a board is no reason to keep the screen saver away.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    // The hints must be set before the video system starts. Override priority beats an
    // SDL_VIDEODRIVER environment variable; the reset undoes an override left by an earlier
    // offscreen context.
    if (driver)
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, driver, SDL_HINT_OVERRIDE);
    else
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        ThrowSdlError("start the video system");
}

GlContext::VideoSystem::~VideoSystem() {
    // SDL counts the starts of a subsystem, so this ends only the one made by the constructor.
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void GlContext::Release::operator()(SDL_Window* window) const {
    SDL_DestroyWindow(window);
}

void GlContext::Release::operator()(void* context) const {
    SDL_GL_DeleteContext(context);
}

bool GlContext::HasDisplay() {
    try {
        // Starts the video system just to learn which driver SDL picks, and stops it again on
        // return.
        const VideoSystem video(nullptr);
        const std::string_view driver = SDL_GetCurrentVideoDriver();
        // These two drivers start without a desktop but show nothing, so success alone does not
        // prove that there is a display.
        return driver != kOffscreenDriver && driver != "dummy";
    } catch (const IoError&) {
        return false;
    }
}

GlContext::GlContext() : video_(kOffscreenDriver) {
    // The size hardly matters, as drawing goes into a RenderTarget.
    Open("", {1, 1}, SDL_WINDOW_HIDDEN);
}

GlContext::GlContext(const std::string& title, glm::ivec2 size) : video_(nullptr) {
    Open(title.c_str(), size, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
}

void GlContext::Open(const char* title, glm::ivec2 size, unsigned flags) {
    // SDL reads these attributes while it creates the window and the context, so they are set
    // first.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);

    window_.reset(SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                   flags | SDL_WINDOW_OPENGL));
    if (!window_)
        ThrowSdlError("open a window");
    // SDL also makes the new context current on this thread.
    context_.reset(SDL_GL_CreateContext(window_.get()));
    if (!context_)
        ThrowSdlError("start OpenGL ES 3");
    // Waits until the context exists, since the graphics driver is loaded by then.
    KeepDriverLoadedForLeakChecks();
}

}  // namespace engine
