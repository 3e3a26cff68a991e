#pragma once

#include <memory>

#include "platform/base/Callback.h"
#include "platform/scene/Component.h"
#include "ui/panels/FaceData.h"

namespace QXGAME::QXBoard {

/// The steps in the life of a panel.
class IFace {
public:
    virtual ~IFace() = default;

    virtual void OnMakeFace() = 0;
    virtual void OnDisplay() = 0;
    virtual void OnDismiss() = 0;
    virtual void OnLoseFace() = 0;
};

/// A panel's chance to get ready before it is shown.
class IPreload {
public:
    virtual ~IPreload() = default;

    virtual void Preload(engine::Action callback) = 0;
    virtual void OnComplete() = 0;
    virtual void OnTimeout() = 0;
};

/// The component that a panel manager attaches to an instance of a panel's template. It is made when it
/// wakes, displayed and dismissed any number of times, and lost when it is destroyed.
class FaceBase : public engine::Component, public IFace, public IPreload {
public:
    /// Set by the manager before the component wakes.
    std::shared_ptr<QXBoard::FaceData> FaceData;
    engine::Action PreloadCb;

    /// Throws NullReferenceError for a component that no manager has attached.
    QXBoard::FaceData& Description() const;
    const std::any& Data() const { return Description().Data; }

    // These run OnDisplay and OnDismiss, unless they are called from inside that very step.
    void DisplayFace();
    void DissmissFace();

    bool IsDismissing() const { return dismissing_; }

    /// Whether the panel is destroyed, or its manager has given it up and it goes at the end of the frame.
    bool IsLost() const { return lost_ || IsDestroyed(); }
    void MarkLost() { lost_ = true; }

    void OnMakeFace() override {}
    void OnLoseFace() override {}
    void OnDisplay() override {}
    void OnDismiss() override {}

    /// Completes at once. An override may keep the callback in PreloadCb and call OnComplete later.
    void Preload(engine::Action callback) override;

    /// Asks the panel's manager to close it.
    virtual void Close();

    void OnComplete() final;
    void OnTimeout() final { PreloadCb = nullptr; }

private:
    void Awake() override { OnMakeFace(); }
    void OnDestroy() override { OnLoseFace(); }

    void RunUnlessRunning(bool& running, void (IFace::*step)());

    bool displaying_ = false;
    bool dismissing_ = false;
    bool lost_ = false;
};

}  // namespace QXGAME::QXBoard
