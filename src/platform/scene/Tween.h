#pragma once

#include <memory>
#include <string>

#include "platform/base/Callback.h"
#include "platform/base/Geometry.h"
#include "platform/base/Ref.h"
#include "platform/scene/Ease.h"

namespace engine {

class RectTransform;

/// A handle to a value that is being animated over scaled time. The tween runs whether or not the handle is
/// kept, and whether or not its target is active. It reads its start value when its delay has passed, and
/// ends without completing when it is killed, its target is destroyed, or its getter or setter fails.
///
/// Every operation does nothing on an empty handle or a tween that has ended.
class Tween {
public:
    static Tween Float(Callback<float()> getter, Callback<void(float)> setter, float end, float seconds);

    // These have the transform as their target.
    static Tween Scale(RectTransform& transform, Vec3 end, float seconds);
    static Tween LocalMove(RectTransform& transform, Vec3 end, float seconds);
    static Tween LocalMoveX(RectTransform& transform, float end, float seconds);
    static Tween LocalMoveY(RectTransform& transform, float end, float seconds);

    // Each returns the handle, for chaining.
    Tween SetDelay(float seconds) const;
    Tween SetEase(Ease ease) const;
    Tween SetTarget(Ref<Object> target) const;
    Tween SetId(std::string id) const;

    /// Replaces an earlier callback. When it runs, the value is at its end and the tween has ended.
    Tween OnComplete(Action callback) const;

    bool IsRunning() const;
    void Kill() const;

    /// Both return how many tweens they ended.
    static int KillByTarget(Ref<Object> target);
    static int KillById(const std::string& id);

private:
    struct State;

    std::weak_ptr<State> state_;
};

}  // namespace engine
