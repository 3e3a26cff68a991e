/*
 * Drives the hole through the material's type and origin, and runs a finish callback once the hole
 * stands. Circles and rectangles go through OpenHole, which readies the parts, aims the touch
 * filter and writes the material; then the pointer and tip are placed and the guide is revealed.
 * Update does the rest: it shrinks a circle frame by frame, or finishes a rectangle. ShowTween and
 * callback tell it which of the two is pending. Closing empties _rectTrans, which makes the next
 * show resolve its parts again.
 */
#include "ui/guide/GuideMaskBase.h"

#include <algorithm>
#include <utility>

#include "platform/scene/Clock.h"
#include "platform/scene/Fields.h"
#include "platform/scene/World.h"
#include "platform/toolkit/controls/Button.h"
#include "platform/toolkit/events/GraphicRaycaster.h"
#include "platform/toolkit/text/Text.h"
#include "ui/guide/CanvasPoints.h"

using namespace engine;
using namespace QXGAME::QXBoard;

namespace {

constexpr std::string_view kMaskType = "_MaskType";
constexpr std::string_view kOrigin = "_Origin";
constexpr float kCircle = 0;
constexpr float kRectangle = 1;

constexpr float kEdgeWidth = 20;
constexpr float kOpeningExtraRadius = 1000;
// The shrinking slows down as it nears its goal, so a hole this close counts as arrived instead of
// creeping on.
constexpr float kArrivedExtraRadius = 25;
constexpr float kShrinkPerSecond = 15;

}  // namespace

void GuideMaskBase::ShowGuideMask(const Action& callback) {
    Prepare();
    callback();
}

void GuideMaskBase::CreateMaskClick(Action Clickcallback, const Action& callback, bool black) {
    Prepare();
    _rawImage->SetColor(black ? Color{0, 0, 0, 1} : Color{1, 1, 1, 0});
    Event<>& onClick = guide->GetComponent<Button>()->onClick;
    // The button outlives a single show, so without this a click would also run the listeners of
    // earlier ones.
    onClick.Clear();
    onClick.Add(std::move(Clickcallback));
    if (callback)
        callback();
}

void GuideMaskBase::CreateCircleMask(Vec3 pos, float rad, Target target, const std::string& text,
                                     bool isShow) {
    OpenCircle(pos, rad, target, 1);
    ShowPointer(isShow, pos);
    ShowTip(true, text);
    Reveal();
}

void GuideMaskBase::CreateCircleMaskoffset(Target target, float offset, Action callback,
                                           const std::string& text, bool isShow) {
    if (!target)
        return;
    const RectTransform& rect = target->Transform();
    CreateCircleMask({GetTargetCenter(rect), 0}, GetTargetRad(rect) + offset, target, text, isShow);
    // Setting this after the show is early enough, because Finish is called from Update and not
    // while the hole is being opened.
    Tweencallback = std::move(callback);
}

void GuideMaskBase::CreateCircleMaskPos(Target target, float offset, float x, float y, Action callback,
                                        const std::string& text) {
    if (!target)
        return;
    const RectTransform& rect = target->Transform();
    CreateCircleMask({GetTargetCenter(rect, x, y), 0}, GetTargetRad(rect) + offset, target, text, true);
    Tweencallback = std::move(callback);
}

void GuideMaskBase::CreateBakeMask(Vec3 pos, float rad, Target target) {
    // Opacity 0 makes the image invisible, while the filter still gets its target and the circle
    // still shrinks and finishes.
    OpenCircle(pos, rad, target, 0);
    if (guideObj)
        guideObj->Owner().SetActive(false);
    ShowTip(false, "");
    Reveal();
}

void GuideMaskBase::ShowBackBtn(Target target) {
    if (!target)
        return;
    const RectTransform& rect = target->Transform();
    CreateBakeMask({GetTargetCenter(rect), 0}, GetTargetRad(rect), target);
    // Otherwise the callback of an earlier guide would run when this circle arrives.
    Tweencallback = nullptr;
}

void GuideMaskBase::CreateRectangleMaskRect(Vec3 pos1, Vec3 pos2, Target target, const std::string& text,
                                            bool isShow) {
    OpenHole(kRectangle, {pos1.x, pos1.y, pos2.x, pos2.y}, target, 1);
    // Prepare has already cleared ShowTween within OpenHole, so the next Update skips the
    // shrinking and goes straight to Finish.
    callback = true;
    ShowPointer(isShow, (pos1 + pos2) / 2.0f);
    ShowTip(true, text);
    Reveal();
}

void GuideMaskBase::CreateRectangleMask(Target target, Action callback, const std::string& text,
                                        bool isShow) {
    // Without a target both corners stay at 0, which makes a rectangle of no extent.
    Vec2 min(0), max(0);
    if (target) {
        const auto corners = target->Transform().WorldCorners();
        min = WorldToCanvasPos(MaskCanvas(), corners[0]);
        max = WorldToCanvasPos(MaskCanvas(), corners[2]);
    }
    CreateRectangleMaskRect({min, 0}, {max, 0}, target, text, isShow);
    Tweencallback = std::move(callback);
}

void GuideMaskBase::SetFalseGuide(bool boo) {
    if (guide)
        guide->SetActive(boo);
}

void GuideMaskBase::SetTargetNil() {
    if (ev)
        ev->target = nullptr;
}

void GuideMaskBase::CloseGuideMask() {
    // Also makes closing harmless before the first show, when there is no material to reset yet;
    // OnDestroy comes through here too.
    if (!guide)
        return;
    _rawImage = nullptr;
    // Prepare takes the empty reference as the sign to resolve the parts anew.
    _rectTrans = nullptr;
    // The material is shared and can outlive the image, so it is left with an empty rectangle
    // rather than with the last hole.
    _materia->SetFloat(kMaskType, kRectangle);
    _materia->SetVector(kOrigin, Vec4(0));
    Dismiss();
}

Vec2 GuideMaskBase::GetTargetCenter(const RectTransform& rect, float _x, float _y) {
    return CenterOnCanvas(MaskCanvas(), rect, {_x, _y});
}

float GuideMaskBase::GetTargetRad(const RectTransform& rect) {
    return RadiusOnCanvas(MaskCanvas(), rect);
}

void GuideMaskBase::DeclareFields(Fields& fields) {
    Component::DeclareFields(fields);
    fields("InstanceGuide", InstanceGuide);
    fields("TweenTime", TweenTime);
}

void GuideMaskBase::Adopt(SceneObject& object) {
    // An object without a raw image fails on the next line, before `guide` and the other
    // references have been changed.
    _rawImage = object.GetComponent<RawImage>();
    _rawImage->SetColor({1, 1, 1, 1});
    // The shrinking radius is kept in the material, so there has to be one.
    if (!_rawImage->GetMaterial())
        _rawImage->SetMaterial(std::make_shared<Material>("GuideMask", nullptr));
    _materia = _rawImage->GetMaterial();
    _rectTrans = object.Transform();
    ev = object.GetComponent<EventPenetrate>();
    guide = object;
    // Touches find graphics through a raycaster, so one is added here when the search upwards
    // yields none.
    if (!Owner().GetComponentInParent<GraphicRaycaster>())
        Owner().AddComponent<GraphicRaycaster>();
}

void GuideMaskBase::AdoptClone() {
    if (!InstanceGuide)
        throw NullReferenceError("the guide mask \"" + Name() + "\" has no InstanceGuide");
    // At once: a clone that is a mask itself closes as it goes, which would later wipe the new hole.
    if (clone_ != InstanceGuide.Root())
        World::DestroyImmediate(clone_);
    clone_ = Instantiate(InstanceGuide, Transform());
    Adopt(*clone_);
}

Ref<Text> GuideMaskBase::FindText(RectTransform& from, std::string_view path) {
    const Ref<RectTransform> found = from.Find(path);
    // Gives nothing both for a missing path and for an object without a text, and ShowTip accepts
    // that.
    return found ? found->Owner().GetComponent<Text>() : nullptr;
}

void GuideMaskBase::Update() {
    if (ShowTween) {
        Vec4 origin = _materia->GetVector(kOrigin);
        // A circle of radius 100 opens at 1100 and finishes at 125 or less. It is not snapped to
        // 100, but keeps the size it has then.
        if (origin.z <= CurRadNum + kArrivedExtraRadius)
            return Finish();
        // Covers a share of the remaining way: after 0.02 s the share is 0.3, so 1100 shrinks
        // towards 100 by 300, to 800. The clamp keeps a long frame from overshooting the radius.
        origin.z += (CurRadNum - origin.z) * std::clamp(Clock::DeltaTime() * kShrinkPerSecond, 0.0f, 1.0f);
        _materia->SetVector(kOrigin, origin);
    }
    if (callback)
        Finish();
}

void GuideMaskBase::Prepare() {
    // Empty before the parts are first resolved and after closing; otherwise the parts of the last
    // show are used again.
    if (!_rectTrans)
        ResolveParts();
    ShowTween = false;
}

void GuideMaskBase::OpenCircle(Vec2 center, float radius, Target target, float opacity) {
    // Has to precede the assignments below, since Prepare clears ShowTween on the way.
    OpenHole(kCircle, {center, radius + kOpeningExtraRadius, kEdgeWidth}, target, opacity);
    CurRadNum = radius;
    ShowTween = true;
    callback = false;  // A rectangle that this replaces must not finish it early.
}

void GuideMaskBase::OpenHole(float type, Vec4 origin, Target target, float opacity) {
    Prepare();
    // Replaces the earlier target even when the new one is empty, so that an old target does not
    // stay touchable.
    if (ev)
        ev->target = target;
    _rectTrans->SetSizeDelta(Vec2(0));
    // On a root canvas that has just taken the size away, and the pointer is about to be placed within it.
    MaskCanvas().FitToScreen();
    _rawImage->SetColor({0, 0, 0, opacity});
    _materia->SetFloat(kMaskType, type);
    // The type decides how the shader reads z and w: as radius and edge width for a circle, as the
    // second corner for a rectangle.
    _materia->SetVector(kOrigin, origin);
}

void GuideMaskBase::ShowPointer(bool shown, Vec2 position) {
    if (!guideObj)
        return;
    guideObj->SetLocalPosition({position, 0});
    guideObj->Owner().SetActive(shown);
}

void GuideMaskBase::ShowTip(bool shown, const std::string& text) {
    if (tips)
        tips->SetText(text);
    if (tipsPlane)
        tipsPlane->Owner().SetActive(shown);
}

void GuideMaskBase::Reveal() {
    // The guide can be a child of this object, so both have to be active before it can be seen.
    SetFalseGuide(true);
    Owner().SetActive(true);
}

void GuideMaskBase::Finish() {
    // First, because the callback may show the next guide.
    ShowTween = false;
    callback = false;
    // The callback is kept after the call, so a later show that sets none of its own runs it
    // again.
    if (Tweencallback)
        Tweencallback();
}

Canvas& GuideMaskBase::MaskCanvas() {
    // Looked up on first use, because targets are measured before Prepare has run.
    if (!_canvas)
        _canvas = Owner().GetComponentInParent<Canvas>();
    return *_canvas;
}
