/*
 * Follows text from its mesh to the rendered pixels: quads and colors, preferred sizes, batching,
 * sharpness under a scale, and the glyph atlas under pressure. Pixel tests count exact colors, so
 * they notice glyphs that are blurred, lost or overwritten. The atlas tests ask for more or larger
 * glyphs than it can hold and expect the texts to stay intact.
 */
#include <gmock/gmock.h>

#include "platform/base/Utf8.h"
#include "platform/scene/Screen.h"
#include "platform/toolkit/canvas/CanvasScaler.h"
#include "platform/toolkit/graphics/Drawing.h"
#include "platform/toolkit/text/GlyphAtlas.h"
#include "platform/toolkit/text/Text.h"
#include "support/Frames.h"
#include "support/pixels/Pixels.h"
#include "support/pixels/Stage.h"

namespace engine {
namespace {

using test::AddText;
using test::IsColor;

// Consecutive code points from "一" on, so that different ranges share no glyph in the atlas.
std::string ChineseCharacters(int first, int count) {
    std::u32string characters;
    for (int i = first; i < first + count; ++i)
        characters += static_cast<char32_t>(U'一' + i);
    return ToUtf8(characters);
}

TEST(Text, MakesOneClockwiseQuadPerCharacter) {
    Text& text = AddText(test::MakeCanvas(200, 200), {0, 0, 200, 200}, "好 <color=red>a</color>\nb", 20);
    text.SetColor({0, 0, 1, 0.2f});
    const auto vertices = text.CurrentMesh().Vertices();
    // Four quads for "好", the blank, "a" and "b"; the line break gets none. The blank's quad,
    // vertices 4 to 7, is collapsed to a point.
    ASSERT_EQ(vertices.size(), 16u);
    EXPECT_LT(vertices[0].position.x, vertices[1].position.x);
    EXPECT_GT(vertices[1].position.y, vertices[2].position.y);
    EXPECT_EQ(vertices[4].position, vertices[6].position);
    EXPECT_LT(vertices[12].position.y, vertices[11].position.y);
    EXPECT_EQ(vertices[0].color, (Color32{0, 0, 255, 51}));
    // The tag replaces the color but is still multiplied by the text's alpha: 0.2 * 255 = 51.
    EXPECT_EQ(vertices[8].color, (Color32{255, 0, 0, 51}));

    // Setting equal values must not mark the tree as changed.
    const auto revision = text.Transform().TreeRevision();
    text.SetText(text.GetText());
    text.SetFormat(text.Format());
    EXPECT_EQ(text.Transform().TreeRevision(), revision);
}

TEST(Text, FitsItsPreferredSize) {
    Text& text = AddText(test::MakeCanvas(200, 200), {0, 0, 50, 1}, "Hello 世界, hello", 17);
    const float wrappedHeight = text.PreferredHeight();
    text.Transform().SetSizeDelta({50, wrappedHeight});
    // All 15 characters have their quads, so the preferred height cut nothing off.
    EXPECT_EQ(text.CurrentMesh().Vertices().size(), 15u * 4);
    text.Transform().SetSizeDelta({text.PreferredWidth(), 1});
    EXPECT_EQ(text.CurrentMesh().Vertices().size(), 15u * 4);
    // The text is on one line now, and it took three at a width of 50.
    EXPECT_NEAR(3 * text.PreferredHeight(), wrappedHeight, 0.01);
}

TEST(Text, DrawsChineseAndRichTextInOneCall) {
    const Canvas& canvas = test::MakeCanvas(640, 400);
    AddText(canvas, {20, 220, 600, 160},
            "床前明月光，<color=red>疑是地上霜。</color>举头<b>望明月</b>，<i>低头思故乡</i>。"
            "The <b>quick</b> <i>brown</i> <size=48>fox</size> jumps. AVATAR ☃",
            32);
    AddText(canvas, {20.3f, 120.6f, 600, 80}, "Small text, 小字也清楚: the quick brown fox jumps 0123456789",
            14);
    AddText(canvas, {20, 20, 600, 120}, "<color=#00f>口</color>", 100);
    const test::Pixels pixels = test::RenderFrame().Save("text-chinese");

    EXPECT_GT(pixels.Count(IsColor(255, 0, 0)), 300);
    // The middle of the hollow "口": drawn 100 wide from x = 20, so its centre is at 70.
    EXPECT_THAT(pixels.At(70, 82), IsColor(0, 0, 0));
    EXPECT_GT(pixels.Count(IsColor(0, 0, 255)), 1200);
    // Three texts of different sizes, colors and styles still share one batch.
    EXPECT_EQ(Drawing::Lists()[0]->Batches().size(), 1u);
}

TEST(Text, IsAsSharpUnderAScaleAsAtThatSize) {
    Canvas& canvas = test::MakeCanvas(300, 300);
    Text& text = AddText(canvas, {10, 10, 80, 80}, "国", 60);
    const int solid = test::RenderFrame().Count(IsColor(255, 255, 255));
    ASSERT_GT(solid, 500);

    // 20 at a scale of 3 has to give the same solid pixels as 60. That needs glyphs rasterized at
    // their final size and set on whole pixels, in spite of the fractional position.
    text.SetFormat({.fontSize = 20});
    text.Transform().SetAnchoredPosition({50.13f, 50.17f});
    canvas.Owner().AddComponent<CanvasScaler>()->scaleFactor = 3;
    EXPECT_EQ(test::RenderFrame().Count(IsColor(255, 255, 255)), solid);
}

TEST(GlyphAtlas, StaysWithinItsBudgetWhileOldTextsGoOnShowing) {
    const Canvas& canvas = test::MakeCanvas(100, 100);
    AddText(canvas, {0, 0, 100, 100}, "<color=red>早</color>", 50);
    const int red = test::RenderFrame().Count(IsColor(255, 0, 0));
    Text& hidden = AddText(canvas, {0, 0, 100, 100}, "<color=blue>早</color>", 50);
    test::StepFrames();
    // Its mesh was made before the atlas fills up, and it has to be right again when shown later.
    hidden.SetEnabled(false);

    // Each round fills a page, and leaves a small text behind on it.
    Text& changing = AddText(canvas, {500, 0, 0, 0}, "", 250);
    for (int round = 0; round < 14; ++round) {
        changing.SetText(ChineseCharacters(500 + round * 12, 12));
        AddText(canvas, {500, 0, 0, 0}, "a", 10);
        test::StepFrames();
        // The rounds use 14 * 12 = 168 different characters of about 250 by 250, some 10.5 million
        // texels. That exceeds the limit, so room has to be reused.
        ASSERT_LE(GlyphAtlas::Texels(), 6u * 1024 * 1024);
    }
    // The red text was left alone throughout and must look as before.
    EXPECT_EQ(test::RenderFrame().Count(IsColor(255, 0, 0)), red);
    hidden.SetEnabled(true);
    EXPECT_GE(test::RenderFrame().Count(IsColor(0, 0, 255)), red);
}

TEST(GlyphAtlas, TakesATextThatNoPageHolds) {
    Text& text = AddText(test::MakeCanvas(100, 100), {}, ChineseCharacters(0, 200), 1'000'000);
    const auto vertices = text.CurrentMesh().Vertices();
    ASSERT_EQ(vertices.size(), 800u);
    // The size is capped at kMaxFontSize. Vertex 797 is the second corner of the last quad (199 *
    // 4 + 1), on its right side, so it lies about 200 character widths along.
    EXPECT_NEAR(vertices[797].position.x, 200 * TextFormat::kMaxFontSize, TextFormat::kMaxFontSize / 4);
}

}  // namespace
}  // namespace engine
