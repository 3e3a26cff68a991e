/*
 * Translates SDL events into calls to Input, with positions turned from window coordinates into
 * screen pixels that count from the bottom left. SDL can report a finger as a mouse and a mouse as
 * a finger, so both handlers drop such echoes and a press is fed once.
 */
#include "platform/render/WindowInput.h"

#include <algorithm>
#include <optional>
#include <ranges>

#include <SDL.h>

#include "platform/scene/Screen.h"

namespace engine {
namespace {

std::optional<Key> ToKey(SDL_Keycode code) {
    switch (code) {
        case SDLK_AC_BACK:
            return Key::Escape;
        case SDLK_KP_ENTER:
            return Key::Return;
        case SDLK_RIGHT:
            return Key::Right;
        case SDLK_LEFT:
            return Key::Left;
        case SDLK_HOME:
        case SDLK_AC_HOME:
            return Key::Home;
        case SDLK_END:
            return Key::End;
        case SDLK_F1:
            return Key::F1;
        case SDLK_MENU:
        case SDLK_APPLICATION:
            return Key::Menu;
        default:
            // SDL's codes in this range are ASCII, and the cast relies on Key using the same
            // numbers: 'a' stays 97. Keys without a character have far larger codes and give no
            // key, unless a case above names them.
            return code > 0 && code < 128 ? std::optional(static_cast<Key>(code)) : std::nullopt;
    }
}

void HandleKey(const SDL_KeyboardEvent& event) {
    const std::optional<Key> key = ToKey(event.keysym.sym);
    // Only the keys that edit text repeat: a held Back key must not close one panel after another.
    const bool repeats = key == Key::Backspace || key == Key::Delete || key == Key::Left || key == Key::Right;
    // A release is never marked as a repeat, so it gets through for every known key.
    if (key && (!event.repeat || repeats))
        Input::FeedKey(*key, event.state == SDL_PRESSED);
}

/// From fractions of the window, measured from its top left.
Vec2 ToScreen(Vec2 fraction) {
    // On a screen of 800x600, the fraction (0.25, 0.25) becomes (200, 450).
    return Vec2(fraction.x, 1 - fraction.y) * Vec2(Screen::Width(), Screen::Height());
}

void HandleMouse(Uint32 mouse, TouchPhase phase, Vec2 position, SDL_Window& window) {
    if (mouse == SDL_TOUCH_MOUSEID)
        return;  // The echo of a finger.
    glm::ivec2 size{1};
    SDL_GetWindowSize(&window, &size.x, &size.y);
    // The half aims at the middle of the pixel. Dividing by the window's size, not the screen's,
    // allows for displays with several pixels to a window unit: x = 0 in a window 400 wide on a
    // screen 800 wide gives 1. The lower limit of 1 prevents a division by zero.
    Input::FeedTouch(0, phase, ToScreen((position + 0.5f) / Vec2(glm::max(size, 1))));
}

}  // namespace

void WindowInput::Handle(const SDL_Event& event, SDL_Window& window) {
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            return HandleKey(event.key);
        case SDL_TEXTINPUT:
            return Input::FeedText(event.text.text);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) {
                const TouchPhase phase =
                    event.button.state == SDL_PRESSED ? TouchPhase::Began : TouchPhase::Ended;
                HandleMouse(event.button.which, phase, {event.button.x, event.button.y}, window);
            }
            return;
        case SDL_MOUSEMOTION:
            // Movement without the left button held is no touch, so hovering feeds nothing.
            if (event.motion.state & SDL_BUTTON_LMASK)
                HandleMouse(event.motion.which, TouchPhase::Moved, {event.motion.x, event.motion.y}, window);
            return;
        case SDL_FINGERDOWN:
            return HandleFinger(event.tfinger, TouchPhase::Began);
        case SDL_FINGERMOTION:
            return HandleFinger(event.tfinger, TouchPhase::Moved);
        case SDL_FINGERUP:
            return HandleFinger(event.tfinger, TouchPhase::Ended);
    }
}

void WindowInput::HandleFinger(const SDL_TouchFingerEvent& event, TouchPhase phase) {
    if (event.touchId == SDL_MOUSE_TOUCHID)
        return;  // The echo of the mouse.
    const std::pair<std::int64_t, std::int64_t> id(event.touchId, event.fingerId);
    if (phase == TouchPhase::Began) {
        // Numbers are used again: when fingers 0 and 1 are down and 0 lifts, the next to land
        // becomes 0, while 1 keeps its number.
        int lowestFree = 0;
        while (std::ranges::count(std::views::values(fingers_), lowestFree) != 0)
            ++lowestFree;
        fingers_.emplace(id, lowestFree);
    }
    const auto finger = fingers_.find(id);
    // A move or lift whose start was not recorded has no number and is dropped.
    if (finger == fingers_.end())
        return;
    Input::FeedTouch(finger->second, phase, ToScreen({event.x, event.y}));
    // Erased only after the feed above, which still needs the number.
    if (phase == TouchPhase::Ended)
        fingers_.erase(finger);
}

}  // namespace engine
