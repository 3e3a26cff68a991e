#pragma once

#include "ui/guide/GuideMaskBase.h"

/// The guide mask behind the shortcuts of QXButtonClick. Its own object carries only the canvas. The guide is
/// a clone of InstanceGuide, with the pointer "Guide" and the tip at "GuideTip/Tips", which the first show
/// makes and closing destroys.
class GuideMask final : public GuideMaskBase {
public:
    /// The one that woke last.
    static inline engine::Ref<GuideMask> Instance;

    /// Like CreateRectangleMask, but does nothing without a target.
    void CreateRectangleMaskoffset(Target target, engine::Action callback, const std::string& text,
                                   bool isShow);

private:
    void Awake() override { Instance = this; }
    void ResolveParts() override;
    void Dismiss() override;
};
