/*
 * Turns the elapsed fraction of a tween into the fraction of the way covered. Evaluate settles the
 * ends, unknown numbers and the linear curve itself, sends the flashes through a back-and-forth
 * stroke, and derives the rest from a table of "in" curves.
 */
#include "platform/scene/Ease.h"

#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// Each family is given by its "in" curve. Its other two are that curve turned round, and both halves joined.
using Curve = float (*)(float t);

float Sine(float t) {
    return 1 - std::cos(t * kPi / 2);
}

template <int Exponent>
float Power(float t) {
    return std::pow(t, float{Exponent});
}

// At t = 0 this is 2^-10, not 0; the exact ends come from Evaluate, which never calls a curve
// there.
float Expo(float t) {
    return std::exp2(10 * (t - 1));
}

float Circ(float t) {
    return 1 - std::sqrt(1 - t * t);
}

float Elastic(float t, float period) {
    return Expo(t) * std::cos((t - 1) * 2 * kPi / period);
}

float Back(float t, float overshoot) {
    return t * t * ((overshoot + 1) * t - overshoot);
}

// Time runs backwards here: `fallen` goes from 2.75 at t = 0 to 0 at t = 1. The arcs are parabolas
// that meet at height 0, for example at fallen = 1, where both neighbours give 0.
float Bounce(float t) {
    const float fallen = (1 - t) * 2.75f;
    const auto arc = [fallen](float middle, float height) {
        return height - (fallen - middle) * (fallen - middle);
    };
    return fallen < 1      ? arc(0, 1)
           : fallen < 2    ? arc(1.5f, 0.25f)
           : fallen < 2.5f ? arc(2.25f, 0.0625f)
                           : arc(2.625f, 0.015625f);
}

struct Family {
    Curve in;
    Curve half = in;  ///< The standard in-out curves of two families are built from a stronger half.
};

// The order must follow the enumeration, three values to a family, because Evaluate finds the row
// by division.
constexpr Family kFamilies[] = {
    {Sine},
    {Power<2>},
    {Power<3>},
    {Power<4>},
    {Power<5>},
    {Expo},
    {Circ},
    {[](float t) { return Elastic(t, 0.3f); }, [](float t) { return Elastic(t, 0.45f); }},
    {[](float t) { return Back(t, 1.70158f); }, [](float t) { return Back(t, 1.70158f * 1.525f); }},
    {Bounce},
};

float EvaluateFlash(Ease ease, float t) {
    constexpr Ease kStrokes[] = {Ease::Linear, Ease::InQuad, Ease::OutQuad, Ease::InOutQuad};
    // A triangle wave: 0 at t = 0, 1 at 1/3, 0 at 2/3 and 1 again at 1.
    const float there = 1 - std::abs(std::fmod(3 * t, 2.0f) - 1);
    return Evaluate(kStrokes[static_cast<int>(ease) - static_cast<int>(Ease::Flash)], there);
}

}  // namespace

float Evaluate(Ease ease, float t) {
    // Written so that NaN also gives 0.
    if (!(t > 0))
        return 0;
    if (t >= 1)
        return 1;
    if (ease < Ease::Linear || ease > Ease::InOutFlash)
        ease = Ease::OutQuad;
    if (ease == Ease::Linear)
        return t;
    if (ease >= Ease::Flash)
        return EvaluateFlash(ease, t);

    // OutCubic has index 7: row 7 / 3 = 2 is Power<3>, and 7 % 3 = 1 picks "out", so t = 0.5 gives
    // 1 - 0.125 = 0.875.
    const int index = static_cast<int>(ease) - static_cast<int>(Ease::InSine);
    const Family& family = kFamilies[index / 3];
    switch (index % 3) {
        case 0:
            return family.in(t);
        case 1:
            return 1 - family.in(1 - t);
        default:
            return t < 0.5f ? family.half(2 * t) / 2 : 1 - family.half(2 - 2 * t) / 2;
    }
}

}  // namespace engine
