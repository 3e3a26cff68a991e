#pragma once

namespace engine {

/// The curves of a tween. Scripts pass these by number.
enum class Ease : int {
    Default,  ///< OutQuad.
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InElastic,
    OutElastic,
    InOutElastic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
    Flash,  ///< The flashes go there, back and there again.
    InFlash,
    OutFlash,
    InOutFlash,
};

/// How far a value has come when the fraction `t` of the time has passed: 0 at 0, exactly 1 at 1, and for
/// some curves outside that range in between. A number that names no curve is the default.
float Evaluate(Ease ease, float t);

}  // namespace engine
