/*
 * Checks the easing curves and the life of a tween by advancing time with the Step helpers and
 * reading the animated value back. Tweens drive a plain variable or an object's transform, and are
 * followed to completion, a kill, the loss of their target or a throwing setter.
 */
#include <gtest/gtest.h>

#include "platform/scene/Tween.h"
#include "platform/scene/World.h"
#include "support/Frames.h"
#include "support/Logs.h"

using namespace engine;
using namespace test;

TEST(Ease, CurvesHaveTheirStandardValuesAndEnds) {
    // 99 lies past the 0 to 35 looped over below and must match ease 0: both give 0.75 at 0.5.
    const std::tuple<int, float, float> cases[] = {
        {0, 0.5f, 0.75f},      {1, 0.3f, 0.3f},       {2, 0.5f, 0.29289f},  {4, 0.25f, 0.14645f},
        {9, 0.5f, 0.875f},     {13, 0.75f, 0.96875f}, {17, 0.5f, 0.03125f}, {21, 0.5f, 0.86603f},
        {24, 0.5f, 1.01563f},  {25, 0.25f, 0.01197f}, {27, 0.5f, 1.08770f}, {28, 0.25f, -0.09968f},
        {30, 0.5f, 0.765625f}, {32, 0.5f, 0.5f},      {99, 0.5f, 0.75f},
    };
    for (const auto& [ease, t, value] : cases)
        EXPECT_NEAR(Evaluate(Ease(ease), t), value, 1e-4) << ease;
    for (int ease = 0; ease <= 35; ++ease) {
        EXPECT_NEAR(Evaluate(Ease(ease), 1e-6f), 0, 0.01) << ease;
        EXPECT_NEAR(Evaluate(Ease(ease), 1 - 1e-6f), 1, 0.01) << ease;
    }
}

TEST(Tween, ReadsItsStartAfterTheDelayAndCompletesOnce) {
    float value = 0;
    int completions = 0;
    const Tween tween = Tween::Float([&] { return value; }, [&](float next) { value = next; }, 20, 1)
                            .SetDelay(1)
                            .SetEase(Ease::Linear)
                            .OnComplete([&] { ++completions; });
    StepSeconds(0.5f);
    value = 10;
    // Time is now 1.5 s, half a second past the delay, so the value is halfway from 10 to 20. A
    // start read at creation would give 10 instead of 15.
    StepSeconds(1);
    EXPECT_EQ(value, 15);
    StepSeconds(2);
    EXPECT_EQ(value, 20);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(tween.IsRunning());
}

TEST(Tween, OutlivesDeactivationAndEndsWithoutCompletingWhenKilledOrOrphaned) {
    const std::function<void(Tween, RectTransform&)> ends[] = {
        [](Tween tween, RectTransform&) { tween.Kill(); },
        [](Tween, RectTransform& target) { EXPECT_EQ(Tween::KillByTarget(target), 1); },
        [](Tween, RectTransform&) { EXPECT_EQ(Tween::KillById("slide"), 1); },
        [](Tween, RectTransform& target) { World::Destroy(target.Owner()); },
    };
    for (const auto& end : ends) {
        const auto object = World::Create();
        object->SetActive(false);
        const Tween tween =
            Tween::LocalMoveY(object->Transform(), 8, 1).SetId("slide").OnComplete([] { FAIL(); });
        StepSeconds(0.5f);
        // Without SetEase the value is 0.75 of the way to 8 at half time, and it moves although
        // the object is inactive.
        EXPECT_EQ(object->Transform().LocalPosition(), Vec3(0, 6, 0));
        end(tween, object->Transform());
        StepSeconds(1);
        EXPECT_FALSE(tween.IsRunning());
    }
}

TEST(Tween, AFailingSetterEndsIt) {
    Tween::Float([] { return 0.0f; }, [](float) { throw RangeError("broken"); }, 1, 1);
    // A tween that survived the first throw would log another error on the next frame.
    StepFrames(3);
    EXPECT_EQ(TakeErrors("broken"), 1);
}
