/*
 * Feeds a whole touch and a key press before any frame runs, then checks that frames hand them out
 * one phase at a time, so that a quick tap is not lost.
 */
#include <gtest/gtest.h>

#include "platform/scene/Input.h"
#include "support/Frames.h"

using namespace engine;

TEST(Input, AGestureWithinOneFrameIsSpreadOverSeveral) {
    Input::FeedTouch(0, TouchPhase::Moved, {9, 9});  // No finger is down.
    Input::FeedTouch(0, TouchPhase::Began, {0, 0});
    Input::FeedTouch(0, TouchPhase::Moved, {1, 0});
    Input::FeedTouch(0, TouchPhase::Moved, {3, 0});
    Input::FeedTouch(0, TouchPhase::Ended, {3, 0});
    Input::FeedKey(Key::Escape, true);
    Input::FeedKey(Key::Escape, false);

    for (const TouchPhase phase : {TouchPhase::Began, TouchPhase::Moved, TouchPhase::Ended}) {
        test::StepFrames();
        ASSERT_EQ(Input::Touches().size(), 1u);
        EXPECT_EQ(Input::Touches()[0].phase, phase);
        // Both moves are merged into one frame: 1 and then 2 more make 3.
        EXPECT_EQ(Input::Touches()[0].delta.x, phase == TouchPhase::Moved ? 3 : 0);
        EXPECT_EQ(Input::WentDown(Key::Escape), phase == TouchPhase::Began);
    }
    test::StepFrames();
    EXPECT_TRUE(Input::Touches().empty());
}
