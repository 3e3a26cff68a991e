/*
 * Animates values by calling a getter once and a setter on each later step, with all running
 * tweens held in one list that the frame loop steps. The public functions wrap their arguments
 * into Vec3 callbacks and hand them to State::Start, while handles keep only a weak pointer.
 * Ending a tween just sets a flag, and StepAll removes ended tweens after its loop, so callbacks
 * may start or kill tweens while the list is being walked.
 */
#include "platform/scene/Tween.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <vector>

#include "platform/base/Log.h"
#include "platform/base/NeverDestroyed.h"
#include "platform/scene/Clock.h"
#include "platform/scene/FrameLoop.h"
#include "platform/scene/RectTransform.h"

namespace engine {

/// Every tween moves a Vec3; those of one number use only its x.
struct Tween::State {
    struct List {
        List() {
            // The systems capture this, so the list must stay at one address for as long as the
            // frame loop can call them.
            FrameLoop::AddSystem(FrameLoop::Phase::Tweens, [this] { StepAll(); });
            FrameLoop::AddSystem(FrameLoop::Phase::Shutdown, [this] { tweens.clear(); });
        }

        void StepAll() {
            // A tween that a callback starts takes its first step in the next frame.
            for (std::size_t i = 0, count = tweens.size(); i < count; ++i) {
                // Refers to the state, not to its slot in the list, which may be reallocated when
                // a callback starts a tween.
                State& tween = *tweens[i];
                if (tween.IsRunning() && !RunLoggingErrors([&] { tween.Step(); }))
                    tween.ended = true;
            }
            std::erase_if(tweens, [](const auto& tween) { return !tween->IsRunning(); });
        }

        std::vector<std::shared_ptr<State>> tweens;
    };

    static Tween Start(std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 end, float seconds) {
        Tween handle;
        handle.state_ = NeverDestroyed<List>().tweens.emplace_back(
            std::make_shared<State>(State{std::move(get), std::move(set), end, seconds}));
        return handle;
    }

    static Tween MoveAxis(RectTransform& transform, int axis, float end, float seconds) {
        const Ref<RectTransform> target = transform;
        const auto set = [target, axis](Vec3 value) {
            // The position is read afresh at each step and only one axis replaced, so tweens on x
            // and y can run on the same transform together.
            Vec3 position = target->LocalPosition();
            position[axis] = value.x;
            target->SetLocalPosition(position);
        };
        return Start([target, axis] { return Vec3(target->LocalPosition()[axis]); }, set, Vec3(end), seconds)
            .SetTarget(target);
    }

    template <class T>
    static Tween Set(const Tween& handle, T State::*member, T value) {
        // An ended tween is left as it is, even if it is still in the list.
        if (const auto state = handle.state_.lock(); state && state->IsRunning())
            (*state).*member = std::move(value);
        return handle;
    }

    template <class Predicate>
    static int KillIf(Predicate matches) {
        int killed = 0;
        for (const auto& tween : NeverDestroyed<List>().tweens) {
            if (tween->IsRunning() && matches(*tween)) {
                // Only marked, not erased, because a callback inside StepAll may have called this.
                // A second kill finds it no longer running and does not count it.
                tween->ended = true;
                ++killed;
            }
        }
        return killed;
    }

    // A missing target means that none was set, which does not stop the tween; a target that was
    // set and has since been destroyed does.
    bool IsRunning() const { return !ended && (target.IsMissing() || target); }

    void Step() {
        elapsed += Clock::DeltaTime();
        if (elapsed < delay)
            return;
        // Read at the first step past the delay, so changes made to the value during the delay are
        // the starting point.
        if (!start)
            start = get();
        // With a delay of 0.5 and 2 seconds, an elapsed 1.5 is half way. A length of 0 completes
        // on this first step and so never reaches the division below.
        const bool complete = !(elapsed - delay < seconds);
        // The getter may have killed the tween or destroyed its target, and so may the setter,
        // hence the same test again below.
        if (IsRunning())
            set(complete
                    ? end
                    : glm::mix(*start, end, Evaluate(ease, static_cast<float>((elapsed - delay) / seconds))));
        if (complete && IsRunning()) {
            // Set before the callback, so that the callback already sees the tween as ended.
            ended = true;
            if (onComplete)
                onComplete();
        }
    }

    std::function<Vec3()> get;
    std::function<void(Vec3)> set;
    Vec3 end;
    float seconds;

    float delay = 0;
    Ease ease = Ease::Default;
    Ref<Object> target;
    std::optional<std::string> id;
    Action onComplete;

    std::optional<Vec3> start;
    // Counts the delay as well, and in double, so that many small frame times add up with little
    // loss.
    double elapsed = 0;
    bool ended = false;
};

Tween Tween::Float(Callback<float()> getter, Callback<void(float)> setter, float end, float seconds) {
    // Refused here, where the caller can see the error, rather than at a later step, where it
    // would only be logged.
    if (!getter || !setter)
        throw ArgumentError("a tween needs a getter and a setter");
    return State::Start([getter] { return Vec3(getter()); }, [setter](Vec3 value) { setter(value.x); },
                        Vec3(end), seconds);
}

Tween Tween::Scale(RectTransform& transform, Vec3 end, float seconds) {
    // The callbacks hold a Ref, and the same Ref becomes the target, so the tween stops before
    // they could touch a destroyed transform.
    const Ref<RectTransform> target = transform;
    return State::Start([target] { return target->LocalScale(); },
                        [target](Vec3 value) { target->SetLocalScale(value); }, end, seconds)
        .SetTarget(target);
}

Tween Tween::LocalMove(RectTransform& transform, Vec3 end, float seconds) {
    const Ref<RectTransform> target = transform;
    return State::Start([target] { return target->LocalPosition(); },
                        [target](Vec3 value) { target->SetLocalPosition(value); }, end, seconds)
        .SetTarget(target);
}

Tween Tween::LocalMoveX(RectTransform& transform, float end, float seconds) {
    return State::MoveAxis(transform, 0, end, seconds);
}

Tween Tween::LocalMoveY(RectTransform& transform, float end, float seconds) {
    return State::MoveAxis(transform, 1, end, seconds);
}

Tween Tween::SetDelay(float seconds) const {
    // A negative delay counts as 0; otherwise the tween would start part of the way through.
    return State::Set(*this, &State::delay, std::max(0.0f, seconds));
}

Tween Tween::SetEase(Ease ease) const {
    return State::Set(*this, &State::ease, ease);
}

Tween Tween::SetTarget(Ref<Object> target) const {
    return State::Set(*this, &State::target, target);
}

Tween Tween::SetId(std::string id) const {
    return State::Set(*this, &State::id, std::optional(std::move(id)));
}

Tween Tween::OnComplete(Action callback) const {
    return State::Set(*this, &State::onComplete, std::move(callback));
}

bool Tween::IsRunning() const {
    const auto state = state_.lock();
    return state && state->IsRunning();
}

void Tween::Kill() const {
    State::Set(*this, &State::ended, true);
}

int Tween::KillByTarget(Ref<Object> target) {
    // A null or destroyed target ends nothing, not even tweens without a target.
    return State::KillIf([&](const State& tween) { return target && tween.target == target; });
}

int Tween::KillById(const std::string& id) {
    // A tween without an id equals no string, so it is never matched.
    return State::KillIf([&](const State& tween) { return tween.id == id; });
}

}  // namespace engine
