#pragma once

#include <array>
#include <string>
#include <string_view>

#include "platform/assets/Animator.h"
#include "platform/toolkit/canvas/Canvas.h"
#include "platform/toolkit/controls/Button.h"
#include "ui/pointer/PointerHandler.h"

namespace QXGAME::QXBoard {

/// The scripts' way to a PointerHandler and to the GuideMask, and some measures of rectangles.
class QXButtonClick {
public:
    using Target = engine::Ref<engine::SceneObject>;
    using PointerAction = PointerHandler::PointerAction;

    /// Gives the button's object a PointerHandler if it has none. `times`, the seconds that may lie between
    /// the two presses, is held to 0.2 ... 1.
    static void AddDoubleClick(engine::Button& button, engine::Action action, float times);

    // Each replaces one callback of the object's PointerHandler, and does nothing if there is no handler.

    static void AddPointerDown(Target go, PointerAction action);
    static void AddPointerUp(Target go, PointerAction action);
    static void AddDrag(Target go, PointerAction action);
    static void AddDragBegin(Target go, PointerAction action);
    static void AddDragEnd(Target go, PointerAction action);

    /// The seconds of the first clip of that name, or 0.
    static float GetAnimLength(const engine::Animator& animator, std::string_view animName);

    // These work on the GuideMask that woke last, and throw NullReferenceError without one.

    static void CreateGuide(Target go, const std::string& text, bool isShow);
    static void CreateRectangleGuide(Target go, const std::string& text, bool isShow);
    static void ShowBackBtn(Target go);
    static void SetFalseGuideMask(bool boo);
    static void CloseGuideMask();
    static engine::Ref<engine::SceneObject> GetGuide();

    /// Half the rectangle's diagonal, in the canvas's units.
    static float GetTargetRad(const engine::Canvas& canvas, const engine::RectTransform& rect);

    /// In the canvas's coordinates, after a shift in screen pixels.
    static engine::Vec2 GetTargetCenter(const engine::Canvas& canvas, const engine::RectTransform& rect,
                                        float _x = 0, float _y = 0);

    /// Clockwise from the lower left.
    static std::array<engine::Vec3, 4> GetWorldCorners(const engine::RectTransform& rect) {
        return rect.WorldCorners();
    }

    static std::array<engine::Vec3, 4> GetLocalCorners(const engine::RectTransform& rect) {
        return rect.LocalCorners();
    }
};

}  // namespace QXGAME::QXBoard
