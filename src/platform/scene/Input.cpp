/*
 * Fed events gather in a second keyboard record and in a queue of touches, and the queries read
 * neither. BeginFrame copies the keyboard record over and applies as many queued touches as this
 * frame can show. The queries then give the same answers until the next BeginFrame.
 */
#include "platform/scene/Input.h"

#include <algorithm>
#include <deque>
#include <set>

#include "platform/base/NeverDestroyed.h"

namespace engine {
namespace {

struct Keyboard {
    std::set<Key> wentDown;
    std::set<Key> held;
    std::string text;
};

struct InputState {
    Keyboard keyboard;
    Keyboard nextKeyboard;
    std::vector<Touch> touches;
    std::deque<Touch> fedTouches;
};

InputState& State() {
    return NeverDestroyed<InputState>();
}

/// Returns false when the event has to wait for the next frame.
bool Apply(const Touch& event, std::vector<Touch>& touches) {
    const auto touch = std::ranges::find(touches, event.finger, &Touch::finger);
    if (touch == touches.end()) {
        // An event of a finger that is not down is dropped, unless it is a press. It still counts
        // as applied, so it does not hold up the queue.
        if (event.phase == TouchPhase::Began)
            touches.push_back(event);
        return true;
    }
    const TouchPhase phase = event.phase == TouchPhase::Ended ? TouchPhase::Ended : TouchPhase::Moved;
    const bool continuesMove = touch->phase == TouchPhase::Moved && phase == TouchPhase::Moved;
    // Only moves merge. From x = 10, moves to 14 and 20 make one Moved with a delta of 10, but a
    // release after them has to wait.
    if (touch->phase != TouchPhase::Stationary && !continuesMove)
        return false;
    touch->phase = phase;
    touch->delta += event.position - touch->position;
    touch->position = event.position;
    return true;
}

}  // namespace

bool Input::WentDown(Key key) {
    return State().keyboard.wentDown.contains(key);
}

bool Input::IsHeld(Key key) {
    return State().keyboard.held.contains(key);
}

const std::vector<Touch>& Input::Touches() {
    return State().touches;
}

const std::string& Input::TypedText() {
    return State().keyboard.text;
}

void Input::FeedKey(Key key, bool down) {
    Keyboard& next = State().nextKeyboard;
    if (down) {
        // A release leaves this entry alone, so a key tapped between two frames still shows in
        // WentDown, though not in IsHeld.
        next.wentDown.insert(key);
        next.held.insert(key);
    } else {
        next.held.erase(key);
    }
}

void Input::FeedText(std::string_view text) {
    State().nextKeyboard.text += text;
}

void Input::FeedTouch(int finger, TouchPhase phase, Vec2 position) {
    State().fedTouches.push_back({finger, phase, position});
}

void Input::BeginFrame() {
    InputState& state = State();
    // This is a copy because held keys carry over, while presses and text start empty again.
    state.keyboard = state.nextKeyboard;
    state.nextKeyboard.wentDown.clear();
    state.nextKeyboard.text.clear();

    std::erase_if(state.touches, [](const Touch& touch) { return touch.phase == TouchPhase::Ended; });
    for (Touch& touch : state.touches) {
        touch.phase = TouchPhase::Stationary;
        touch.delta = Vec2(0);
    }
    // Stopping at the first event that must wait, whichever finger it belongs to, keeps the events
    // in order.
    while (!state.fedTouches.empty() && Apply(state.fedTouches.front(), state.touches))
        state.fedTouches.pop_front();
}

}  // namespace engine
