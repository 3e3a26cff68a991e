/*
 * Drives a LineChart from Lua and checks the pixels it draws. The chart fills x 20 to 420 and y 20
 * to 220 of a black canvas, so expected positions follow from the values by simple scaling.
 */
#include "support/lua/LuaTest.h"
#include "support/pixels/Pixels.h"
#include "support/pixels/Stage.h"

namespace {

using namespace test;
using testing::HasSubstr;

class ChartTest : public LuaTest {
protected:
    ChartTest() {
        SetGlobal("object", AddChild(MakeCanvas(440, 240), {20, 20, 400, 200}));
        Run("chart = object:AddComponent('LineChart')");
    }
};

TEST_F(ChartTest, DrawsEverySeriesOnOneScale) {
    Run(R"(
        local red, green = chart:AddSeries({1, 0, 0}), chart:AddSeries({0, 1, 0})
        for x, y in ipairs{-5, 15, 0, 10, -5} do chart:AddPoint(red, x, y) end
        chart:AddPoint(green, 1, 5)
        chart:AddPoint(green, 1, 5)
        chart:AddPoint(green, 5, 5)
        chart.lineWidth = 6
        assert(chart.seriesCount == 2 and chart:PointCount(green) == 3))");
    const Pixels pixels = RenderFrame().Save("line-chart");
    // Values run from -5 to 15 over 200 pixels. The second of five points lies at x 120 with 15 at
    // the top; the third, 0, is at 20 + 5 / 20 * 200 = 70.
    EXPECT_THAT(pixels.At(120, 218), IsColor(255, 0, 0));
    EXPECT_THAT(pixels.At(220, 71), IsColor(255, 0, 0));
    EXPECT_THAT(pixels.At(220, 120), IsColor(0, 255, 0));
    EXPECT_EQ(pixels.Count(IsColor(0, 255, 0)), 400 * 6);

    // What is left is flat, and lies in the middle.
    Run("chart:RemoveSeries(0)");
    EXPECT_THAT(RenderFrame().At(220, 120), IsColor(0, 255, 0));
    // Removing red has moved green from index 1 to index 0.
    Run("chart:ClearPoints(0)");
    EXPECT_EQ(RenderFrame().Count(IsColor(0, 0, 0)), 440 * 240);
}

TEST_F(ChartTest, RefusesWhatItCannotDraw) {
    EXPECT_THAT(ErrorOf("chart:AddPoint(0, 1, 1)"), HasSubstr("none at index 0"));
    // In Lua 0/0 is not a number.
    EXPECT_THAT(ErrorOf("chart:AddPoint(chart:AddSeries(), 0/0, 1)"), HasSubstr("finite"));
}

}  // namespace
