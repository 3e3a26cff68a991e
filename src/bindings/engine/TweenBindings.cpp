/*
 * Registers the engine's tweens and their easing curves with a Lua state. A script starts a tween
 * with one of the static functions, then sets it up by a chain of calls, each of which passes
 * through the Chained adapter. The names begin with "Tween" and not with "Engine.", unlike those
 * of the scene classes.
 */
#include "bindings/Bind.h"
#include "bindings/engine/EngineBindings.h"
#include "platform/base/Asset.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/Tween.h"

namespace bindings {
namespace {

using namespace engine;

/// A setter that gives back the script's own value, for chaining.
template <class A>
auto Chained(Tween (Tween::*setter)(A) const) {
    // The engine's setters return a Tween by value. That result is dropped and the incoming shared
    // pointer is returned, so in t:SetDelay(1):SetEase(e) both calls work on the same tween. The
    // pointer goes through Require before the setter is called on it.
    return [setter](std::shared_ptr<Tween> tween, A argument) {
        (Require(tween).*setter)(std::move(argument));
        return tween;
    };
}

}  // namespace

void BindTween(lua::State& state) {
    // Chained accepts const setters that take exactly one argument and return a Tween; one of
    // another shape needs its own lambda. Kill is bound directly and so does not hand the tween
    // back through the adapter.
    lua::Class<Tween>(state, "Tween")
        .Static("Float", &Tween::Float)
        .Static("Scale", &Tween::Scale)
        .Static("LocalMove", &Tween::LocalMove)
        .Static("LocalMoveX", &Tween::LocalMoveX)
        .Static("LocalMoveY", &Tween::LocalMoveY)
        .Static("KillByTarget", &Tween::KillByTarget)
        .Static("KillById", &Tween::KillById)
        .Method("SetDelay", Chained(&Tween::SetDelay))
        .Method("SetEase", Chained(&Tween::SetEase))
        .Method("SetTarget", Chained(&Tween::SetTarget))
        .Method("SetId", Chained(&Tween::SetId))
        .Method("OnComplete", Chained(&Tween::OnComplete))
        .Method("Kill", &Tween::Kill)
        .ReadOnly("isRunning", &Tween::IsRunning);

    using enum Ease;
    // clang-format off
    lua::Enum<Ease>(state, "Tween.Ease", {
        {"Default", Default}, {"Linear", Linear}, {"Flash", Flash},
        {"InSine", InSine}, {"OutSine", OutSine}, {"InOutSine", InOutSine},
        {"InQuad", InQuad}, {"OutQuad", OutQuad}, {"InOutQuad", InOutQuad},
        {"InCubic", InCubic}, {"OutCubic", OutCubic}, {"InOutCubic", InOutCubic},
        {"InQuart", InQuart}, {"OutQuart", OutQuart}, {"InOutQuart", InOutQuart},
        {"InQuint", InQuint}, {"OutQuint", OutQuint}, {"InOutQuint", InOutQuint},
        {"InExpo", InExpo}, {"OutExpo", OutExpo}, {"InOutExpo", InOutExpo},
        {"InCirc", InCirc}, {"OutCirc", OutCirc}, {"InOutCirc", InOutCirc},
        {"InElastic", InElastic}, {"OutElastic", OutElastic}, {"InOutElastic", InOutElastic},
        {"InBack", InBack}, {"OutBack", OutBack}, {"InOutBack", InOutBack},
        {"InBounce", InBounce}, {"OutBounce", OutBounce}, {"InOutBounce", InOutBounce},
        {"InFlash", InFlash}, {"OutFlash", OutFlash}, {"InOutFlash", InOutFlash},
    });
    // clang-format on
}

}  // namespace bindings
