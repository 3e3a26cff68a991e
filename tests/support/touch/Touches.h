#pragma once

#include "platform/scene/SceneObject.h"

// Fingers on the screen. Each function feeds the input and steps the frames that deliver it. Points are
// screen pixels from the bottom left.

namespace test {

/// The middle of the object's rectangle.
engine::Vec2 CenterOf(engine::Ref<engine::SceneObject> object);

// One frame each.
void Press(engine::Vec2 point, int finger = 0);
void MoveTo(engine::Vec2 point, int finger = 0);
void Release(engine::Vec2 point, int finger = 0);

void Tap(engine::Vec2 point);

inline void Tap(engine::Ref<engine::SceneObject> object) {
    Tap(CenterOf(object));
}

/// Presses, moves over a few frames and lets go while still moving, so that a scroll view glides on.
void Flick(engine::Vec2 from, engine::Vec2 to);

/// The same, but the finger comes to rest before it lets go.
void Drag(engine::Vec2 from, engine::Vec2 to);

}  // namespace test
