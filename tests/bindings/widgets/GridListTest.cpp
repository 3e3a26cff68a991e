/*
 * Tests a list that shows up to thousands of cells with a small set of reused objects, through its
 * Lua interface and simulated touches. The fixture's fill and click callbacks record the indices
 * they get in Lua tables, and take() returns the filled ones and empties the record. Cell objects
 * are named after their index, which is how the tests find them. A script calls Init, then
 * ShowList, before it updates cells or jumps, and later steps of a test build on the count and
 * scroll position left by earlier ones.
 */
#include <fmt/format.h>

#include "platform/toolkit/controls/Button.h"
#include "support/Frames.h"
#include "support/Logs.h"
#include "support/lua/LuaTest.h"
#include "support/touch/ScrollStage.h"
#include "support/touch/Touches.h"

namespace {

using namespace engine;
using namespace test;
using testing::HasSubstr;

/// Cells of 100 by 50, 10 apart, in a window of 330 by 500. Vertical, with rows of three.
class GridListTest : public LuaTest {
protected:
    GridListTest() {
        cell.Owner().AddComponent<Button>();
        // Anchored to the top left corner, so positions count right and down from there: x grows
        // and y falls.
        cell.SetAnchorMin({0, 1});
        cell.SetAnchorMax({0, 1});
        Run(R"(
            view = Engine.Find("List"):GetComponent("ScrollView")
            content = view.content
            list = view.owner:AddComponent("QXGameCircleScrollView")
            list.m_Direction, list.m_Row, list.m_Spacing = 1, 3, 10
            filled, clicked = {}, {}
            function fill(cell, index) filled[#filled + 1] = index end
            function click(cell, index) clicked[#clicked + 1] = index end
            function take() local text = table.concat(filled, " "); filled = {}; return text end
        )");
    }

    // Finds the active cell that shows an index, or null. Inactive children are passed over, since
    // they may still bear the name of an index they showed before.
    Ref<SceneObject> Cell(int index) const {
        for (const RectTransform* child : content.Children()) {
            if (child->Owner().IsActive() && child->Name() == std::to_string(index))
                return child->Owner();
        }
        return nullptr;
    }

    int ActiveCells() const {
        return static_cast<int>(std::ranges::count_if(
            content.Children(), [](const RectTransform* child) { return child->Owner().IsActive(); }));
    }

    bool IsWhollyInView(int index) const {
        if (!Cell(index))
            return false;
        // Corner 0 is the lower left and corner 2 the upper right. The window spans 0 to 330 and 0
        // to 500, with one unit of slack for rounding.
        const auto corners = Cell(index)->Transform().WorldCorners();
        return corners[0].x > -1 && corners[0].y > -1 && corners[2].x < 331 && corners[2].y < 501;
    }

    // These three are initialized in this order, each from the one before, and ahead of the
    // constructor body, whose script looks up "List".
    ScrollView& view = MakeScrollView({330, 500}, {330, 500});
    RectTransform& content = *view.content;
    RectTransform& cell = AddImage(content, {0, 0, 100, 50}).Transform();
};

TEST_F(GridListTest, LaysOutRowsOrColumns) {
    Run("list:Init(fill); list:ShowList(7)");
    EXPECT_EQ(Eval<std::string>("take()"), "0 1 2 3 4 5 6");
    // Cell 4 is in row 1, column 1, so it lies at 1 * (100 + 10) and -1 * (50 + 10).
    EXPECT_EQ(Cell(4)->Transform().AnchoredPosition(), Vec2(110, -60));
    EXPECT_EQ(Cell(6)->Transform().AnchoredPosition(), Vec2(0, -120));
    // Three rows are lower than the window, and the content keeps the window's height.
    EXPECT_EQ(content.SizeDelta(), Vec2(330, 500));

    // UpdateCell counts from 1, while fill gets an index from 0: 1 and 7 fill cells 0 and 6.
    // ShowList with a string fills nothing here, or a 2 would turn up in the record.
    Run("list:UpdateCell(1); list:UpdateCell(7); list:ShowList('3'); list:ShowList(2); list:UpdateList()");
    EXPECT_EQ(Eval<std::string>("take()"), "0 6 0 1 0 1");
    EXPECT_EQ(ActiveCells(), 2);

    Run("list.m_Direction, list.m_Row = 0, 2; list:ClearList(true); list:ShowList(21)");
    // Columns start every 110, so the fourth starts at 330, right at the window's edge, and still
    // counts: four columns of two cells.
    EXPECT_EQ(Eval<std::string>("take()"), "0 1 2 3 4 5 6 7");
    EXPECT_EQ(Cell(3)->Transform().AnchoredPosition(), Vec2(110, -60));
    // 21 cells in columns of two need 11 columns, and 11 * 110 = 1210.
    EXPECT_EQ(content.SizeDelta(), Vec2(1210, 500));
    EXPECT_EQ(content.ChildCount(), 8);
}

TEST_F(GridListTest, RecyclesWhileDraggedAndReportsClicks) {
    Run("list:Init(fill, click); list:ShowList(100000); take()");
    Drag({50, 100}, {50, 220});
    // At the start the nine rows from 0 to 480 are in view, cells 0 to 26. Moving by 120 brings in
    // the rows at 540 and 600, and the first two rows leave.
    EXPECT_EQ(Eval<std::string>("take()"), "27 28 29 30 31 32");
    EXPECT_FALSE(Cell(5));
    Tap(Cell(28));

    Run("view.verticalNormalizedPosition = 0");
    StepFrames();
    Tap(Cell(99999));
    EXPECT_EQ(Eval<std::string>("table.concat(clicked, ' ')"), "28 99999");
    // Ten rows of three are enough, however long the list is.
    EXPECT_LE(content.ChildCount(), 30);

    // Showing the same count again keeps the scroll position, so the last cell stays in view.
    Run("list:ShowList(100000)");
    EXPECT_TRUE(Cell(99999));
    Run("list:ShowList(99999); list:Init(fill)");
    EXPECT_EQ(content.AnchoredPosition().y, 0);
    // Init was given no click callback this time, so the tap must add nothing to the two recorded
    // clicks.
    Tap(Cell(0));
    EXPECT_EQ(Eval<int>("#clicked"), 2);
}

TEST_F(GridListTest, CellsThatKeptTheirPlacesOutOfOrderStillShowAndClick) {
    Run(R"(list.m_Row = 1; list:Init(fill, click); list:ShowList(12)
           list.m_Row = 30; list:ShowList(600)
           Engine.DestroyImmediate(content:Find("2").owner); list:ShowList(600))");
    // The first twelve cells keep their places in one column, where cell 8 at 480 is in view and
    // cell 9 at 540 is not. Cell 12 onwards follow the rows of 30, and nine such rows end with
    // cell 269.
    EXPECT_TRUE(Cell(8) && !Cell(9) && Cell(12) && Cell(269) && !Cell(270));
    Run("content:Find('2'):GetComponent('Button').onClick:Invoke(); assert(clicked[1] == 2)");
}

TEST_F(GridListTest, JumpsShowTheWholeCell) {
    Run("list:Init(fill); list:ClearList(true); list:ShowList(90); list:ShowAtPointByIndex(44)");
    StepFrames(2);
    // Cell 44 is the 45th of 90, which is halfway.
    EXPECT_EQ(view.NormalizedPosition().y, 0.5f);

    for (const int direction : {1, 0}) {
        Run(fmt::format("list.m_Direction = {}; list:ShowList(3000)", direction));
        // Takes both ends, the middle, and neighbours on either side of a row boundary: 29 ends a
        // row of three and 30 starts the next.
        for (const int index : {0, 3, 4, 29, 30, 60, 1500, 2970, 2999}) {
            Run(fmt::format("list:ShowAtPointByIndex({})", index));
            StepFrames();
            EXPECT_TRUE(IsWhollyInView(index)) << index << " in direction " << direction;
        }
        // Keeps the great height of the vertical pass from carrying over into the horizontal one.
        content.SetSizeDelta({330, 500});
    }
}

TEST_F(GridListTest, ANewScrollEndsTheOneBefore) {
    Run("list:Init(fill); list:ShowList(90); list:ScrollToPointByIndex(89, 4, 1)");
    StepSeconds(1);
    // The scroll runs from 1 to 0 in 4 seconds, so after one second it has covered a quarter.
    EXPECT_NEAR(view.NormalizedPosition().y, 0.75f, 0.01f);
    Run("list:ScrollToPointByIndex(89, 3, 1); list:ScrollToPointByIndex(44, 1, 6)");
    StepSeconds(2);
    // Had the scroll to cell 89 gone on beside the later one, the position would not rest at the
    // middle.
    EXPECT_EQ(view.NormalizedPosition().y, 0.5f);
    EXPECT_TRUE(IsWhollyInView(44));

    Run("list:ScrollToPointByIndex(89, 4, 1)");
    StepFrames(5);
    // Destroys the list in the middle of a scroll; the frames after it must get by without the
    // list.
    Run("Engine.Destroy(list)");
    StepFrames(5);
}

TEST_F(GridListTest, AHorizontalJumpMovesFromTheStart) {
    Run("list.m_Direction = 0; list:Init(fill); list:ShowList(3000)");
    // Cell 5 is in view at the start, and cell 1500 halfway along.
    const struct {
        int index;
        // Cell 5 is in column 1, in view without moving, so its scroll must stay at 0. That also
        // leaves the view at the start for the second case.
        float end;
    } cases[] = {{5, 0}, {1500, 0.5f}};
    for (const auto& each : cases) {
        Run(fmt::format("list:ScrollToPointByIndex({}, 1, 1)", each.index));
        float last = 0;
        for (int frame = 0; frame < 80; ++frame) {
            StepFrames();
            const float position = view.NormalizedPosition().x;
            EXPECT_GE(position, last) << each.index << " went back at frame " << frame;
            EXPECT_LE(position, each.end + 0.01f) << each.index << " overshot at frame " << frame;
            last = position;
        }
        EXPECT_NEAR(last, each.end, 0.01f) << each.index;
        EXPECT_TRUE(IsWhollyInView(each.index)) << each.index;
    }
    // A jump takes effect at once, and the frame after it must not move the view again.
    Run("view.horizontalNormalizedPosition = 0.8; list:ShowAtPointByIndex(4)");
    EXPECT_EQ(view.NormalizedPosition().x, 0);
    StepFrames();
    EXPECT_EQ(view.NormalizedPosition().x, 0);
    EXPECT_TRUE(IsWhollyInView(4));
}

TEST_F(GridListTest, ArrowsFollowThePosition) {
    Run(R"(first, last = Engine.SceneObject(), Engine.SceneObject()
           list.m_PointingFirstArrow, list.m_PointingEndArrow = first, last
           list:Init(fill))");
    const struct {
        int count;
        float position;
        bool first, last;
    } cases[] = {{24, 1, false, false},   {300, 0.95f, false, true}, {300, 0.9f, true, true},
                 {300, 0.1f, true, true}, {300, 0, true, false},     {3, 0, false, false}};
    for (const auto& each : cases) {
        Run(fmt::format("list:ShowList({}); view.verticalNormalizedPosition = {}", each.count,
                        each.position));
        StepFrames();
        EXPECT_EQ(Eval<bool>("first.active"), each.first) << each.count << " " << each.position;
        EXPECT_EQ(Eval<bool>("last.active"), each.last) << each.count << " " << each.position;
    }
}

TEST_F(GridListTest, ALoadedTemplateServesAsTheCell) {
    const Ref<SceneObject> loaded = World::CreateDormant("Cell");
    loaded->Transform().SetSizeDelta({0, 240});
    SetGlobal("loaded", loaded);
    Run("list.m_Row = 1; list:InitPrefab(loaded); list:Init(fill); list:ShowList(10)");
    // Rows start every 250, and the third, at 500, just touches the edge.
    EXPECT_EQ(Eval<std::string>("take()"), "0 1 2");
    EXPECT_EQ(Cell(2)->Transform().LocalRect().Size(), Vec2(330, 240));
    // Setting up the cells must leave the loaded template as it was.
    EXPECT_EQ(loaded->Transform().Pivot(), Vec2(0.5f));
}

TEST_F(GridListTest, CallbacksMayRebuildOrDestroyTheirList) {
    // The inner ShowList(2) runs while ShowList(1000) is still filling, and its two cells must be
    // what remains. The click callback likewise replaces itself and the list it was called for.
    Run(R"(list:Init(function(cell, index) if index == 5 then list:ShowList(2) end end,
                     function() list:Init(fill, click); list:ShowList(4) end)
           list:ShowList(1000))");
    EXPECT_EQ(ActiveCells(), 2);
    Tap(Cell(1));
    EXPECT_EQ(Eval<std::string>("take()"), "0 1 2 3");

    // Cells 0 to 26 are filled at once, so index 27 first comes up during the drag and the rebuild
    // happens there.
    Run("list:Init(function(cell, index) if index == 27 then list:ShowList(3) end end); list:ShowList(1000)");
    Drag({50, 100}, {50, 200});
    EXPECT_EQ(ActiveCells(), 3);

    Run(R"(list:Init(function(cell, index) if index == 27 then Engine.DestroyImmediate(list.owner) end end)
           list:ShowList(1000))");
    Drag({50, 100}, {50, 400});
    EXPECT_TRUE(Eval<bool>("Engine.IsNull(list)"));
}

TEST_F(GridListTest, AFillThatCallsItselfWithoutEndFailsInsteadOfHanging) {
    // A nil callback is accepted. The list is shown first because UpdateList is refused before
    // ShowList.
    Run("list:Init(nil); list:ShowList(9)");
    for (const char* call : {"list:UpdateList()", "list:ShowList(9)"}) {
        Run(fmt::format("list:Init(function() {0} end); {0}", call));
        EXPECT_GT(TakeErrors("overflow"), 0);
    }
}

TEST_F(GridListTest, MistakesAreErrors) {
    EXPECT_THAT(ErrorOf("Engine.SceneObject():AddComponent('QXGameCircleScrollView'):Init(fill)"),
                HasSubstr("ScrollView"));
    // Has to run before Init below, just as the next three calls have to run before the first
    // ShowList.
    EXPECT_THAT(ErrorOf("list:ShowList(1)"), HasSubstr("before Init"));
    Run("list:Init(fill)");
    for (const char* call : {"UpdateList()", "UpdateCell(1)", "ShowAtPointByIndex(0)"})
        EXPECT_THAT(ErrorOf(std::string("list:") + call), HasSubstr("before ShowList"));

    Run("list:ShowList(5); list:OnBeginDrag(nil); list:OnDrag(nil); list:OnEndDrag(nil)");
    for (const char* call :
         {"ShowList(-1)", "ShowList(2^31 - 1)", "ShowList(1.5)", "UpdateCell(0)", "UpdateCell(6)"})
        EXPECT_THAT(ErrorOf(std::string("list:") + call), HasSubstr("QXGameCircleScrollView"));
    // This index counts from 0, so 5 is one past the end. The call itself goes through, and the
    // mistake is logged once.
    Run("list:ShowAtPointByIndex(5)");
    StepFrames();
    EXPECT_EQ(TakeErrors("outside the list"), 1);

    // The list relies on the names of its cells, so renaming one must be reported.
    Cell(1)->SetName("one");
    EXPECT_THAT(ErrorOf("list:UpdateList()"), HasSubstr("must be its index"));
    EXPECT_THAT(ErrorOf("list.m_Row = 0; list:ShowList(5)"), HasSubstr("m_Row"));
    // Sets m_Row again because the line above left it at 0. The list's own object contains the
    // content that would receive the clones, so it can't be the template.
    EXPECT_THAT(ErrorOf("list.m_Row = 50; list:InitPrefab(list.owner); list:ShowList(500)"),
                HasSubstr("where its clones go"));
}

}  // namespace
