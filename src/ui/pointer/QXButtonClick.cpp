/*
 * Offers static calls that set callbacks on an object's PointerHandler, pass guide requests to the
 * shared GuideMask, and measure clips and rectangles. Only AddDoubleClick adds a missing handler,
 * so an object must already have one before the other callback setters take effect. The class
 * keeps no state of its own.
 */
#include "ui/pointer/QXButtonClick.h"

#include <algorithm>
#include <utility>

#include "ui/guide/CanvasPoints.h"
#include "ui/guide/GuideMask.h"

namespace QXGAME::QXBoard {

using namespace engine;

namespace {

// `field` is a pointer to member, so one function serves all five setters, each naming the
// callback it replaces. Without a handler the action is dropped, not kept for a handler that is
// added later.
void SetAction(const SceneObject& object, PointerHandler::PointerAction PointerHandler::*field,
               PointerHandler::PointerAction action) {
    if (const auto handler = object.GetComponent<PointerHandler>())
        (*handler).*field = std::move(action);
}

}  // namespace

void QXButtonClick::AddDoubleClick(Button& button, Action action, float times) {
    // A handler that is already there is reused, so its other callbacks stay; a second call
    // replaces the action and the interval.
    const auto handler = button.Owner().GetOrAddComponent<PointerHandler>();
    handler->OnPointerDoubleClick = std::move(action);
    // A value of 0 becomes 0.2, and 5 becomes 1.
    handler->DoubleInterval = std::clamp(times, 0.2f, 1.0f);
}

void QXButtonClick::AddPointerDown(Target go, PointerAction action) {
    SetAction(*go, &PointerHandler::OnPointerDownAction, std::move(action));
}

void QXButtonClick::AddPointerUp(Target go, PointerAction action) {
    SetAction(*go, &PointerHandler::OnPointerUpAction, std::move(action));
}

void QXButtonClick::AddDrag(Target go, PointerAction action) {
    SetAction(*go, &PointerHandler::OnDragAction, std::move(action));
}

void QXButtonClick::AddDragBegin(Target go, PointerAction action) {
    SetAction(*go, &PointerHandler::OnDragStartAction, std::move(action));
}

void QXButtonClick::AddDragEnd(Target go, PointerAction action) {
    SetAction(*go, &PointerHandler::OnDragEndAction, std::move(action));
}

float QXButtonClick::GetAnimLength(const Animator& animator, std::string_view animName) {
    // A controller can be set and yet destroyed, so both cases are ruled out before its clips are
    // read.
    if (!animator.Controller() || animator.Controller()->IsDestroyed())
        throw NullReferenceError("the animator of \"" + animator.Name() + "\" has no controller");
    const auto& clips = animator.Controller()->Clips();
    const auto clip = std::ranges::find(clips, animName, &AnimationClip::name);
    return clip != clips.end() ? clip->length : 0;
}

void QXButtonClick::CreateGuide(Target go, const std::string& text, bool isShow) {
    GuideMask::Instance->CreateCircleMaskoffset(go, 0, nullptr, text, isShow);
}

void QXButtonClick::CreateRectangleGuide(Target go, const std::string& text, bool isShow) {
    GuideMask::Instance->CreateRectangleMaskoffset(go, nullptr, text, isShow);
}

void QXButtonClick::ShowBackBtn(Target go) {
    GuideMask::Instance->ShowBackBtn(go);
}

void QXButtonClick::SetFalseGuideMask(bool boo) {
    GuideMask::Instance->SetFalseGuide(boo);
}

void QXButtonClick::CloseGuideMask() {
    GuideMask::Instance->CloseGuideMask();
}

Ref<SceneObject> QXButtonClick::GetGuide() {
    return GuideMask::Instance->GetGuide();
}

float QXButtonClick::GetTargetRad(const Canvas& canvas, const RectTransform& rect) {
    return RadiusOnCanvas(canvas, rect);
}

Vec2 QXButtonClick::GetTargetCenter(const Canvas& canvas, const RectTransform& rect, float _x, float _y) {
    return CenterOnCanvas(canvas, rect, {_x, _y});
}

}  // namespace QXGAME::QXBoard
