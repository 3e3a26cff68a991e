#pragma once

#include "ui/guide/GuideMaskBase.h"

/// The guide mask of the scripts. Its own object is the guide: it carries the canvas, the raw image, the
/// filter and the button, has the pointer as its first child, and the tip at "GuideTip/TipsText". Closing
/// deactivates it. From then on clones of InstanceGuide, if there is one, take over everything but the tip.
class QXGuideMask final : public GuideMaskBase {
public:
    /// The one that woke last.
    static inline engine::Ref<QXGuideMask> Instance;

private:
    void Awake() override;
    void ResolveParts() override;
    void Dismiss() override { Owner().SetActive(false); }

    void FindPointerAndTip();

    /// Keeps the own image, filter and pointer from lying over or under a clone's.
    void ShowOwnParts(bool shown);

    engine::Ref<engine::RectTransform> ownPointer_;
};
