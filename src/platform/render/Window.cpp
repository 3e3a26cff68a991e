/*
 * Connects an SDL window to the engine: PollEvents passes events to Application and the input,
 * then refreshes the screen size, and Present paints, swaps and paces the loop.
 */
#include "platform/render/Window.h"

#include <SDL.h>

#include "platform/base/Log.h"
#include "platform/scene/Application.h"
#include "platform/scene/OpenUrl.h"
#include "platform/scene/Screen.h"

namespace engine {
namespace {

/// Shorter than the refresh of a 120 Hz monitor, so that it holds back only a loop that nothing else does.
constexpr std::uint64_t kShortestFrameMs = 8;
// While paused nothing is swapped, so this wait alone slows the loop.
constexpr std::uint64_t kPausedFrameMs = 50;

void HandleWindowEvent(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
            return Application::SetPaused(true);
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
            return Application::SetPaused(false);
    }
}

void OpenInSystem(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0)
        LogWarning(std::string("The address could not be opened: ") + SDL_GetError());
}

}  // namespace

Window::Window(const std::string& title, glm::ivec2 size) : context_(title, size) {
    // A driver may refuse to wait for the monitor; the delay in Present then limits the rate.
    SDL_GL_SetSwapInterval(1);
    SetUrlOpener(&OpenInSystem);
    UpdateScreenSize();
}

void Window::PollEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        if (event.type == SDL_QUIT)
            Application::Quit();
        else if (event.type == SDL_WINDOWEVENT)
            HandleWindowEvent(event.window);
        else
            input_.Handle(event, *context_.Window());
    }
    UpdateScreenSize();
}

void Window::Present() {
    const bool paused = Application::IsPaused();
    if (!paused) {
        painter_.Paint();
        SDL_GL_SwapWindow(context_.Window());
    }
    // With the last present at 1000 ms and now at 1003, the delay is 5 ms, or 47 when paused. The
    // comparison below comes first because the unsigned difference would wrap once the time is
    // past.
    const std::uint64_t due = lastPresent_ + (paused ? kPausedFrameMs : kShortestFrameMs);
    if (const std::uint64_t now = SDL_GetTicks64(); now < due)
        SDL_Delay(static_cast<Uint32>(due - now));
    lastPresent_ = SDL_GetTicks64();
}

void Window::UpdateScreenSize() {
    glm::ivec2 size{0};
    SDL_GL_GetDrawableSize(context_.Window(), &size.x, &size.y);
    Screen::SetSize(size.x, size.y);
}

}  // namespace engine
