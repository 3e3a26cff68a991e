#pragma once

#include <cstdint>
#include <map>
#include <utility>

#include "platform/scene/Input.h"

union SDL_Event;
struct SDL_TouchFingerEvent;
struct SDL_Window;

namespace engine {

/// Feeds a window's keys, text, touches and mouse to Input. The left mouse button is finger 0.
class WindowInput {
public:
    /// Ignores the events that are no input.
    void Handle(const SDL_Event& event, SDL_Window& window);

private:
    void HandleFinger(const SDL_TouchFingerEvent& event, TouchPhase phase);

    /// The system's device and finger ids, and the small numbers that Input knows them by.
    std::map<std::pair<std::int64_t, std::int64_t>, int> fingers_;
};

}  // namespace engine
