/*
 * Checks a list that shows up to 1000 items with a small set of recycled objects. The fixture
 * builds the grid and the view; the fill callback names each object after its index, and Shown
 * reads those names back. ExpectViewCovered then works out where each item belongs and demands an
 * object there for those in view. Tests move the content by jumps, drags, flicks and new data, and
 * also change the list from inside its own callback.
 */
#include <map>
#include <random>
#include <vector>

#include <gtest/gtest.h>

#include "support/Frames.h"
#include "support/Logs.h"
#include "support/touch/ScrollStage.h"
#include "support/touch/Touches.h"
#include "ui/lists/ScrollLoopVertical.h"

namespace {

using namespace engine;
using namespace test;

/// Rows of three items of 100 by 100, 120 apart, in a view that is 600 high.
class ScrollLoopVerticalTest : public testing::Test {
protected:
    ScrollLoopVerticalTest() {
        GridLayout& grid = *content.Owner().AddComponent<GridLayout>();
        grid.spacing = Vec2(20);
        grid.constraint = GridLayout::Constraint::FixedColumnCount;
        grid.constraintCount = 3;
        // The view is inactive while the list is put together, so that itemObj is set before the
        // list starts to run.
        view.Owner().SetActive(false);
        list = view.Owner().AddComponent<ScrollLoopVertical>();
        list->itemObj = World::Create("Item");
        view.Owner().SetActive(true);
    }

    ScrollLoopVertical::ItemCallback Recorder() {
        return [this](int index, Ref<SceneObject> item) {
            item->SetName(std::to_string(index));
            filled.push_back(index);
        };
    }

    std::map<int, Vec2> Shown() const {
        std::map<int, Vec2> shown;
        for (const RectTransform* item : content.Children()) {
            if (item->Owner().IsActive()) {
                // Two active objects with the same index fail here.
                EXPECT_TRUE(shown.emplace(std::stoi(item->Name()), item->LocalPosition()).second);
            }
        }
        return shown;
    }

    void ExpectViewCovered(int count) const {
        const std::map<int, Vec2> shown = Shown();
        for (int index = 0; index < count; ++index) {
            // Positions run right and down from the content's top left. Item 4 is in column 1 of
            // row 1, so its centre is 50 + 120 = 170 and -50 - 120 = -170.
            const Vec2 center(50 + index % 3 * 120, -50 - index / 3 * 120);
            // Content moved up by the offset shows the 600 units below -Offset(). An item that
            // only touches the edge doesn't count as in view.
            if (center.y - 50 < -Offset() && center.y + 50 > -Offset() - 600) {
                ASSERT_TRUE(shown.contains(index)) << index << " at " << Offset();
                EXPECT_EQ(shown.at(index), center);
            }
        }
        // Eight rows of three, however many items the data has.
        EXPECT_LE(content.ChildCount(), 24);
    }

    float Offset() const { return content.LocalPosition().y; }

    ScrollView& view = MakeScrollView({360, 600}, {360, 0});
    RectTransform& content = *view.content;
    Ref<ScrollLoopVertical> list;
    std::vector<int> filled;
};

TEST_F(ScrollLoopVerticalTest, StartsAtTheRowOfTheJumpAndRecyclesForNewData) {
    list->InitItemData(100, Recorder(), 50, 0);
    StepFrames(2);
    // Item 50 is in row 50 / 3 = 16, and 16 * 120 = 1920. The 24 objects start with that row's
    // first item, 48.
    EXPECT_EQ(Offset(), 1920);
    ASSERT_EQ(filled.size(), 24u);
    EXPECT_EQ(filled.front(), 48);
    EXPECT_EQ(filled.back(), 71);

    filled.clear();
    list->UpdateItemSingle(47);
    list->UpdateItemSingle(49);
    list->UpdateAllItem();
    // Item 47 has no object, so updating it does nothing. 49 is filled once, then all 24 again,
    // starting from the last.
    ASSERT_EQ(filled.size(), 25u);
    EXPECT_EQ(filled[0], 49);
    EXPECT_EQ(filled[1], 71);

    list->InitItemData(10, Recorder(), 5, 0);
    // Ten items make four rows, 460 high. They fit into the view, so the jump to 5 moves nothing.
    EXPECT_EQ(Offset(), 0);
    EXPECT_EQ(Shown().size(), 10u);
    list->AddItemByEnd(true);
    EXPECT_EQ(Offset(), 0);
    EXPECT_EQ(Shown().size(), 11u);
    ExpectViewCovered(11);
}

TEST_F(ScrollLoopVerticalTest, EveryItemInViewHasAnObjectWhateverMovesTheContent) {
    float slippage = -1;
    list->DetectingSlippage([&](float position) { slippage = position; });
    list->InitItemData(1000, Recorder(), 0, 0);
    Drag({100, 100}, {100, 500});
    EXPECT_EQ(slippage, 400);
    list->ScrollToBottom();
    // 1000 items make 334 rows. The last has no gap after it, and the bottom of the content meets
    // the bottom of the view.
    EXPECT_EQ(Offset(), 334 * 120 - 20 - 600);
    // One past the last index, which must be tolerated.
    list->ScrollToIndex(1000, 0);
    ExpectViewCovered(1000);
    list->ScrollToTop();
    ExpectViewCovered(1000);

    // The fixed seed repeats the same moves on each run. Indices are drawn beyond both ends on
    // purpose.
    std::mt19937 random(7);
    const auto draw = [&](int low, int high) { return std::uniform_int_distribution(low, high)(random); };
    for (int round = 0; round < 60 && !HasFailure(); ++round) {
        if (round % 3 == 0)
            list->UpdateCount(1000, draw(-5, 1005), draw(-500, 500));
        else if (round % 3 == 1)
            list->ScrollToIndex(draw(0, 999), static_cast<float>(draw(-500, 500)));
        else
            Flick({100, 300}, {100, 300 + draw(-290, 290)});
        // Several frames, so that a flick is also checked while the content glides on.
        for (int frame = 0; frame < 10; ++frame) {
            StepFrames();
            ExpectViewCovered(1000);
        }
    }
}

TEST_F(ScrollLoopVerticalTest, TheFillCallbackMayReplaceTheDataOrDestroyTheList) {
    list->InitItemData(
        100,
        [&](int index, Ref<SceneObject>) {
            // The outer fill is under way when the data changes, and must not go on with the old
            // 100 items.
            if (index == 5)
                list->InitItemData(2, Recorder(), 0, 0);
        },
        0, 0);
    EXPECT_EQ(Shown().size(), 2u);

    list->InitItemData(
        100,
        [&](int index, Ref<SceneObject>) {
            // At first the objects hold 0 to 23, so 25 is filled only by the drag, and the list
            // dies in the middle of scrolling.
            if (index == 25)
                World::DestroyImmediate(list->Owner());
        },
        0, 0);
    Drag({100, 100}, {100, 590});
    EXPECT_FALSE(list);
}

TEST_F(ScrollLoopVerticalTest, RefusesWhatItCannotShow) {
    EXPECT_THROW(list->InitItemData(-1, nullptr, 0, 0), ArgumentError);
    const auto bare = World::Create()->AddComponent<ScrollLoopVertical>();
    // Without a ScrollView beside it the list logs one error, and cannot be filled.
    EXPECT_EQ(TakeErrors("ScrollView"), 1);
    EXPECT_THROW(bare->InitItemData(1, nullptr, 0, 0), NullReferenceError);
}

}  // namespace
