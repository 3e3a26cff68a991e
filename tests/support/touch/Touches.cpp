#include "support/touch/Touches.h"

#include "platform/scene/Input.h"
#include "support/Frames.h"

namespace test {

using namespace engine;

namespace {

void Feed(TouchPhase phase, Vec2 point, int finger) {
    Input::FeedTouch(finger, phase, point);
    StepFrames();
}

void PressAndMove(Vec2 from, Vec2 to) {
    Press(from);
    for (const float share : {0.25f, 0.5f, 0.75f, 1.0f})
        MoveTo(from + (to - from) * share);
}

}  // namespace

Vec2 CenterOf(Ref<SceneObject> object) {
    const RectTransform& transform = object->Transform();
    return transform.TransformPoint(Vec3(transform.LocalRect().Center(), 0));
}

void Press(Vec2 point, int finger) {
    Feed(TouchPhase::Began, point, finger);
}

void MoveTo(Vec2 point, int finger) {
    Feed(TouchPhase::Moved, point, finger);
}

void Release(Vec2 point, int finger) {
    Feed(TouchPhase::Ended, point, finger);
}

void Tap(Vec2 point) {
    Press(point);
    Release(point);
}

void Flick(Vec2 from, Vec2 to) {
    PressAndMove(from, to);
    Release(to);
}

void Drag(Vec2 from, Vec2 to) {
    PressAndMove(from, to);
    StepFrames(1, 0.125f);
    Release(to);
}

}  // namespace test
