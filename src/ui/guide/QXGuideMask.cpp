/*
 * Serves as its own guide from waking on, and decides anew between itself and a clone of
 * InstanceGuide when the parts are next resolved. The tip is looked up below this object in both
 * cases, the pointer below the current guide.
 */
#include "ui/guide/QXGuideMask.h"

using namespace engine;

void QXGuideMask::Awake() {
    Instance = this;
    Adopt(Owner());
    FindPointerAndTip();
    // Remembered because guideObj moves on to a clone's pointer later.
    ownPointer_ = guideObj;
}

void QXGuideMask::ResolveParts() {
    const bool cloning = static_cast<bool>(InstanceGuide);
    if (cloning)
        AdoptClone();
    else
        Adopt(Owner());
    ShowOwnParts(!cloning);
    FindPointerAndTip();
    if (cloning && tipsPlane)
        tipsPlane->SetSiblingIndex(Transform().ChildCount());  // Above the clone's darkness.
}

void QXGuideMask::FindPointerAndTip() {
    tipsPlane = Transform().Find("GuideTip");
    tips = FindText(Transform(), "GuideTip/TipsText");
    const auto& children = guide->Transform().Children();
    // The first child counts as the pointer unless it is the tip, so tipsPlane has to be found
    // before this.
    guideObj = children.empty() || tipsPlane.Get() == children.front() ? nullptr : children.front();
}

void QXGuideMask::ShowOwnParts(bool shown) {
    if (const Ref<RawImage> image = Owner().GetComponent<RawImage>())
        image->SetEnabled(shown);
    if (const Ref<EventPenetrate> filter = Owner().GetComponent<EventPenetrate>())
        filter->SetEnabled(shown);
    // The own pointer is only hidden here; ShowPointer decides when it appears.
    if (ownPointer_ && !shown)
        ownPointer_->Owner().SetActive(false);
}
