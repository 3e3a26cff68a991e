/*
 * Opens a panel by putting it at a start scale or position at once and tweening it to rest over a
 * quarter of a second. The panel's description picks the motion; with PopupType::None the
 * completion runs directly, without a tween.
 */
#include "ui/panels/FacePopup.h"

#include "platform/scene/RectTransform.h"
#include "platform/scene/Tween.h"

namespace QXGAME::QXBoard {

using namespace engine;

namespace {

constexpr float kSeconds = 0.25f;
constexpr int kX = 0;
constexpr int kY = 1;

Tween ScaleFrom(RectTransform& panel, float scale) {
    panel.SetLocalScale(Vec3(scale));
    // OutBack runs past its target before it settles, so a panel growing from 0.1 is briefly
    // larger than 1.
    return Tween::Scale(panel, Vec3(1), kSeconds).SetEase(Ease::OutBack);
}

// `side` is the sign of the start position: with a parent whose size delta is 800 wide,
// LeftToRight passes -1 and starts at x = -800. The tween ends at local 0, whatever the panel's
// position on that axis was.
Tween SlideFrom(RectTransform& panel, int axis, float side) {
    Vec3 start = panel.LocalPosition();
    start[axis] = side * panel.Parent()->SizeDelta()[axis];
    panel.SetLocalPosition(start);
    return (axis == kX ? Tween::LocalMoveX : Tween::LocalMoveY)(panel, 0, kSeconds).SetEase(Ease::InSine);
}

Tween StartMotion(RectTransform& panel, PopupType type) {
    switch (type) {
        case PopupType::MinToMax:
            return ScaleFrom(panel, 0.1f);
        case PopupType::MaxToMin:
            return ScaleFrom(panel, 3);
        case PopupType::LeftToRight:
            return SlideFrom(panel, kX, -1);
        case PopupType::RightToLeft:
            return SlideFrom(panel, kX, 1);
        case PopupType::TopToBottom:
            return SlideFrom(panel, kY, 1);
        case PopupType::BottomToTop:
            return SlideFrom(panel, kY, -1);
        default:
            return {};
    }
}

}  // namespace

void FacePopup::MakeFace(FaceBase& face, Action complete) {
    const PopupType type = face.Description().PopupType;
    if (type != PopupType::None)
        StartMotion(face.Transform(), type).OnComplete(std::move(complete));
    else if (complete)
        complete();
}

}  // namespace QXGAME::QXBoard
