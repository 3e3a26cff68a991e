/*
 * Drives a scroll view with simulated fingers and with code, and checks where its content ends up
 * and what it reports. The viewport is 200 by 400 and the content 2400 high, so the content can
 * travel 2000 upwards; the expected numbers follow from that.
 */
#include <vector>

#include <gtest/gtest.h>

#include "support/Frames.h"
#include "support/touch/ScrollStage.h"
#include "support/touch/Touches.h"

namespace {

using namespace engine;
using namespace test;

class ScrollViewTest : public testing::Test {
protected:
    ScrollView& view = MakeScrollView({200, 400}, {200, 2400});
    RectTransform& content = *view.content;
};

TEST_F(ScrollViewTest, TheContentFollowsOneFingerUpToItsEdges) {
    Drag({100, 100}, {150, 300});
    StepFrames(10);
    // The 200 of vertical travel is kept and the sideways 50 ignored. Normalized, 1 is the top: 1
    // - 200 / 2000 = 0.9.
    EXPECT_EQ(content.AnchoredPosition(), Vec2(0, 200));
    EXPECT_EQ(view.NormalizedPosition(), Vec2(0, 0.9f));

    Press({100, 300}, 0);
    MoveTo({100, 250}, 0);
    // The second finger moves nothing while the first holds the content: 200 - 50 = 150.
    Press({100, 100}, 1);
    MoveTo({100, 390}, 1);
    Release({100, 390}, 1);
    EXPECT_EQ(content.AnchoredPosition().y, 150);
    // 150 - 250 would be -100, but the content stops at its edge.
    MoveTo({100, 0}, 0);
    EXPECT_EQ(content.AnchoredPosition().y, 0);
    Release({100, 0}, 0);

    view.vertical = false;
    Drag({100, 100}, {100, 300});
    EXPECT_EQ(content.AnchoredPosition().y, 0);
}

TEST_F(ScrollViewTest, AFlickGlidesOnUntilItDiesDownOrIsCaught) {
    Flick({100, 100}, {100, 200});
    StepSeconds(5);
    const float rest = content.AnchoredPosition().y;
    // The finger itself covers 100. Resting below 2000 shows that the glide died down before the
    // far edge.
    EXPECT_GT(rest, 300);
    EXPECT_LT(rest, 2000);
    const auto revision = content.TreeRevision();
    StepFrames(5);
    // Content at rest must not touch its transform any more, or the tree would count as changed
    // each frame.
    EXPECT_EQ(content.TreeRevision(), revision);

    Flick({100, 100}, {100, 200});
    const float caught = content.AnchoredPosition().y;
    Tap({100, 100});
    StepFrames(5);
    EXPECT_EQ(content.AnchoredPosition().y, caught);
}

TEST_F(ScrollViewTest, ChangesByCodeAreReportedOnceLateInTheFrame) {
    // Lets the initial state settle before the listener is added.
    StepFrames();
    std::vector<float> reports;
    view.onValueChanged.Add([&](Vec2 value) { reports.push_back(value.y); });

    view.SetNormalizedPosition(1, 0.5f);
    view.SetNormalizedPosition(1, 0);
    EXPECT_EQ(content.AnchoredPosition().y, 2000);
    EXPECT_TRUE(reports.empty());
    StepFrames(3);

    content.SetSizeDelta({200, 100});
    StepFrames(3);
    EXPECT_EQ(content.AnchoredPosition().y, 0);
    // Two changes in one frame give one report, of the last value. Content smaller than the
    // viewport goes back to the top, reported as 1.
    EXPECT_EQ(reports, (std::vector<float>{0, 1}));
}

TEST_F(ScrollViewTest, TheViewportClipsTheContent) {
    const Ref<Graphic> picture = AddImage(content, {0, 0, 600, 2400});
    StepFrames();
    EXPECT_EQ(GraphicRaycaster::Raycast({100, 100}), picture);
    EXPECT_FALSE(GraphicRaycaster::Raycast({300, 100}));
}

}  // namespace
