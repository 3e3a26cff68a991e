/*
 * Tests a scroll view that moves page by page, on request, after a swipe or on a timer. OnInit
 * sets up the paging and takes the callback, and the fixture's callback collects the reported
 * pages in a Lua table. Pages are requested from 1 but reported from 0. The tests read the
 * collected pages beside the normalized position, which has 800 units of travel on each axis.
 */
#include "support/Frames.h"
#include "support/lua/LuaTest.h"
#include "support/touch/ScrollStage.h"
#include "support/touch/Touches.h"
#include "ui/lists/ScrollRectExpand.h"

namespace {

using namespace engine;
using namespace test;

/// Room for five pages of 200 by 200 along either axis.
class PagedViewTest : public LuaTest {
protected:
    PagedViewTest() {
        Run(R"(view = Engine.Find("List"):GetComponent("ScrollView")
               pages = {}
               function note(page) pages[#pages + 1] = page end)");
    }

    std::string Pages() { return Eval<std::string>("table.concat(pages, ' ')"); }

    void Swipe(Vec2 by) {
        Flick({100, 100}, Vec2(100) + by);
        // Leaves more than the 0.3 seconds a page move takes in the tests that swipe, so the view
        // has settled.
        StepSeconds(1);
    }

    ScrollView& view = MakeScrollView({200, 200}, {1000, 1000});
};

TEST_F(PagedViewTest, MovesToAPageInLinearTime) {
    // The request before OnInit reports nothing. Page 3 of 5 lies at 0.5, and half of the 0.5
    // seconds gets halfway there.
    Run("view:OnCustomPageChange(2); view:OnInit(0.5, false, 2, 0, 1, 5, note); view:OnCustomPageChange(3)");
    StepSeconds(0.25f);
    EXPECT_EQ(view.NormalizedPosition().x, 0.25f);
    StepSeconds(0.5f);
    EXPECT_EQ(view.NormalizedPosition().x, 0.5f);

    // Pages out of range are clamped to the first and the last, reported as 0 and 4.
    Run("QXScrollExpand.OnCustomPageChange(view, -2^31); view:OnCustomPageChange(9)");
    Run("QXScrollExpand.OnInit(view, 0, false, 2, 0, 0, 3, note); view:OnCustomPageChange(2)");
    EXPECT_EQ(view.NormalizedPosition().x, 0.5f);
    Run("view:OnInit(0, false, 2, 0, 0, 9, note); view:OnCustomPageChange(9)");
    EXPECT_EQ(view.NormalizedPosition().x, 1);
    Run("view:OnInit(0, false, 2, 0, 0, 1, note); view:OnCustomPageChange(2)");
    EXPECT_EQ(view.NormalizedPosition().x, 0);
    EXPECT_EQ(Pages(), "2 0 4 1 8 0");
}

TEST_F(PagedViewTest, SettlesOnTheNearestPageWithoutGlidingOn) {
    Run("view:OnInit(0.3, false, 2, 0, 1, 5, note)");
    Swipe({-100, 0});
    // 350 of 800 is 0.4375, nearest to page 2 at 0.5.
    Swipe({-350, 0});
    EXPECT_EQ(Pages(), "0 2");
    EXPECT_EQ(view.NormalizedPosition().x, 0.5f);
}

TEST_F(PagedViewTest, ASwipeTurnsOnePageOnEitherAxis) {
    Run("view:OnInit(0.3, false, 2, 0.1, 1, 5, note)");
    // The limit of 0.1 is 80 units: 90 turns a page and 40 falls back. 500 still turns just one,
    // and the last swipe finds no page before 0.
    for (const float x : {-90.0f, 40.0f, -500.0f, 90.0f, 90.0f, 90.0f})
        Swipe({x, 0});
    EXPECT_EQ(Pages(), "1 1 2 1 0 0");

    Run("pages = {}; view:OnInit(0.3, false, 2, 0.1, 2, 5, note)");
    // The vertical axis starts at 1, so page 1 of five lies at 0.75.
    for (const float y : {90.0f, 90.0f, -40.0f, -90.0f})
        Swipe({0, y});
    EXPECT_EQ(Pages(), "1 2 2 1");
    EXPECT_EQ(view.NormalizedPosition().y, 0.75f);
}

TEST_F(PagedViewTest, TurnsPagesOnATimerExceptWhileDragged) {
    Run("view:OnInit(0.3, true, 2, 0, 1, 3, note)");
    StepSeconds(7.5f);
    Press({100, 100});
    MoveTo({80, 100});
    // Far longer than the 2 second interval, yet no page turns while the finger is down. Release
    // reports page 0 again and starts the wait afresh, so page 1 comes between 1.75 and 2.25
    // seconds later.
    StepSeconds(5);
    Release({80, 100});
    StepSeconds(1.75f);
    EXPECT_EQ(Pages(), "1 2 0 0");
    StepSeconds(0.5f);
    EXPECT_EQ(Pages(), "1 2 0 0 1");
}

TEST_F(PagedViewTest, StaysLockedWhenItWakesAfterOnInitOrThatFails) {
    Run("view.owner.active = false; view:OnInit(0.3, true, 0.1, 0, 1, 3, note); view.owner.active = true");
    // The second that a swipe waits would also let the 0.1 second timer fire, so the empty record
    // covers both swipes and timer.
    Swipe({-150, 0});
    view.content->Owner().SetName("Other");
    EXPECT_THAT(ErrorOf("view:OnInit(0.3, true, 0.1, 0, 1, 3, note)"),
                testing::HasSubstr("Viewport/Content"));
    Swipe({-150, 0});
    EXPECT_EQ(Pages(), "");

    const auto bare = World::Create("Bare")->AddComponent<QXGAME::QXBoard::ScrollRectExpand>();
    EXPECT_THAT([&] { bare->OnInit(0.3f, false, 2, 0, 1, 3, nullptr); },
                testing::ThrowsMessage<Error>(testing::StrEq(" 未查询到ScrollRect! ")));
}

}  // namespace
