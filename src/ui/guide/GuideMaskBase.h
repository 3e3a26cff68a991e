#pragma once

#include <memory>
#include <string>

#include "platform/base/Callback.h"
#include "platform/scene/Prototype.h"
#include "platform/toolkit/graphics/RawImage.h"
#include "ui/guide/EventPenetrate.h"

namespace engine {
class Text;
}

/// A tutorial highlight: a dark image over the screen with a hole, through which one target can be touched, a
/// pointer at the hole, and a tip. QXGuideMask and GuideMask differ in where they find those parts.
///
/// The image's material cuts the hole. It is given "_MaskType" (0 a circle, 1 a rectangle) and "_Origin" (x,
/// y, radius and edge width, or two opposite corners), in the coordinates of the mask's canvas, as are all
/// points here. A guide may do without the pointer, the tip, the filter and the material.
class GuideMaskBase : public engine::Component {
public:
    using Target = engine::Ref<engine::SceneObject>;

    /// Gets the parts ready, stops a shrinking hole and runs `callback`. Every show begins with this, and
    /// throws NullReferenceError when there is no raw image to draw with.
    void ShowGuideMask(const engine::Action& callback);

    /// Makes `Clickcallback` the only listener of the guide's button, on a black or an invisible mask.
    void CreateMaskClick(engine::Action Clickcallback, const engine::Action& callback, bool black);

    // A circle starts wide and shrinks; the finish callback runs when it has arrived. `isShow` shows the
    // pointer. Those that measure the target do nothing without one, and the others keep the finish callback.

    void CreateCircleMask(engine::Vec3 pos, float rad, Target target, const std::string& text, bool isShow);
    void CreateCircleMaskoffset(Target target, float offset, engine::Action callback, const std::string& text,
                                bool isShow);

    /// `x` and `y` shift the hole, in screen pixels.
    void CreateCircleMaskPos(Target target, float offset, float x, float y, engine::Action callback,
                             const std::string& text);

    /// Shows nothing, but still lets only the target be touched.
    void CreateBakeMask(engine::Vec3 pos, float rad, Target target);

    /// The same around the target, without a finish callback.
    void ShowBackBtn(Target target);

    // A rectangle is there at once; the finish callback runs in the next update.

    void CreateRectangleMaskRect(engine::Vec3 pos1, engine::Vec3 pos2, Target target, const std::string& text,
                                 bool isShow);

    /// Without a target there is no hole.
    void CreateRectangleMask(Target target, engine::Action callback, const std::string& text, bool isShow);

    /// Shows or hides the guide, and leaves everything else as it is.
    void SetFalseGuide(bool boo);

    /// The object that carries the image, or nothing.
    engine::Ref<engine::SceneObject> GetGuide() const { return guide.Get(); }

    /// From now on the mask catches every touch.
    void SetTargetNil();

    /// The next show works on a new clone of InstanceGuide.
    void CloseGuideMask();

    engine::Vec2 GetTargetCenter(const engine::RectTransform& rect, float _x = 0, float _y = 0);
    float GetTargetRad(const engine::RectTransform& rect);

    void DeclareFields(engine::Fields& fields) override;

    engine::Prototype InstanceGuide;
    float TweenTime = 0;

protected:
    /// Makes `object` the guide, with its image, material and filter, and sees that it can be touched.
    void Adopt(engine::SceneObject& object);

    /// Adopts a clone of InstanceGuide below this object, in place of the clone before.
    void AdoptClone();

    static engine::Ref<engine::Text> FindText(engine::RectTransform& from, std::string_view path);

    engine::Ref<engine::RectTransform> guideObj;
    engine::Ref<engine::RectTransform> tipsPlane;
    engine::Ref<engine::Text> tips;
    engine::Ref<engine::SceneObject> guide;

private:
    /// Adopts a guide and finds its pointer and tip.
    virtual void ResolveParts() = 0;

    /// The last step of closing. There is a guide.
    virtual void Dismiss() = 0;

    void Update() override;
    void OnDestroy() override { CloseGuideMask(); }

    void Prepare();
    void OpenCircle(engine::Vec2 center, float radius, Target target, float opacity);
    void OpenHole(float type, engine::Vec4 origin, Target target, float opacity);
    void ShowPointer(bool shown, engine::Vec2 position);
    void ShowTip(bool shown, const std::string& text);
    void Reveal();
    void Finish();
    engine::Canvas& MaskCanvas();

    engine::Ref<engine::RawImage> _rawImage;

    /// Nothing while the parts are not resolved.
    engine::Ref<engine::RectTransform> _rectTrans;
    std::shared_ptr<engine::Material> _materia;
    engine::Ref<engine::Canvas> _canvas;
    engine::Ref<EventPenetrate> ev;
    engine::Ref<engine::SceneObject> clone_;

    /// A circle is shrinking, towards the radius CurRadNum.
    bool ShowTween = false;
    float CurRadNum = 0;

    engine::Action Tweencallback;

    /// Tweencallback is due in the next update.
    bool callback = false;
};
