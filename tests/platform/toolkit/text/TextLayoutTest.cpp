/*
 * Checks the way from marked-up text to placed lines: tags become a style per character, the
 * layout breaks and aligns the characters within an area, and a font chain finds a glyph for each,
 * falling back to the system's fonts. Expected positions rest on Chinese characters being as wide
 * as the font size, while line heights are measured first and then compared as multiples.
 */
#include <limits>

#include <gmock/gmock.h>

#include "platform/assets/FileAssets.h"
#include "platform/base/Utf8.h"
#include "platform/toolkit/text/TextLayout.h"
#include "support/Folders.h"
#include "support/Logs.h"

namespace engine {
namespace {

using testing::ElementsAre;

/// Every Latin character of this font has the same width, and it has no Chinese ones.
std::shared_ptr<Font> MonospacedFont() {
    return std::make_shared<Font>(
        "Mono", ToBytes(test::ReadText("/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf")));
}

// Turns the half-open ranges of the lines back into text. Blanks and line breaks at the end of a
// line belong to it and so appear in the expected strings.
std::vector<std::string> LinesOf(const TextLayout& layout) {
    std::vector<std::string> lines;
    for (const TextLayout::Line& line : layout.Lines()) {
        std::u32string codes;
        for (std::size_t i = line.begin; i < line.end; ++i)
            codes += layout.Characters()[i].code;
        lines.push_back(ToUtf8(codes));
    }
    return lines;
}

TEST(RichText, TagsStyleTheCharactersBetweenThem) {
    // Tags ignore case, may close out of order and fall back to the one still open: after
    // "</color>" the "e" is red again, and italic because "<i>" is never closed. "#f008" doubles
    // its digits to ff 00 00 88.
    const auto characters = ParseRichText(
        "a<B>好<size=30><color=#f008>c</b><color='Lime'><i>d</color></size>e", {.fontSize = 20});
    std::vector<CharacterStyle> styles;
    for (const StyledCharacter& character : characters)
        styles.push_back(character.style);
    const Color32 red{255, 0, 0, 0x88};
    EXPECT_THAT(styles, ElementsAre(CharacterStyle{20}, CharacterStyle{20, true},
                                    CharacterStyle{30, true, false, red},
                                    CharacterStyle{30, false, true, Color32{0, 255, 0}},
                                    CharacterStyle{20, false, true, red}));
    // The offset counts the source with its tags: "a" and "<B>" take 4.
    EXPECT_EQ(characters[1].offset, 4u);
}

TEST(RichText, WhatIsNoTagIsText) {
    // One character is expected per byte, also for the last entry, whose two broken bytes each
    // count as one.
    for (const std::string_view text :
         {"1 < 2 > 0", "<u>", "</b>", "<b", "<size=>", "<size=99999999999>", "<>", "<color=#12345>",
          "<color=#-1f>", "<color=dusk>", "<red>", "\xE4<\xFF"})
        EXPECT_EQ(ParseRichText(text, {}).size(), text.size()) << text;
    EXPECT_EQ(ParseRichText("<b>x</b>", {.supportRichText = false}).size(), 8u);
    EXPECT_EQ(ParseRichText(std::string(100'000, 'x'), {}).size(), kMaxTextCharacters);
}

TEST(TextLayout, WrapsBetweenWordsAndChineseCharacters) {
    const TextFormat format{.font = MonospacedFont(), .fontSize = 20};
    // An area without width does not wrap, so this measures the plain width of the text.
    const float fiveLetters = TextLayout("abcde", format, {}).Size().x;  // Three Chinese characters fit too.
    // Blanks may hang over the edge, as in "ab cd   ". A word too long for a line is cut. A comma
    // may not start a line, so "光" moves down with it although it would fit.
    const std::pair<const char*, std::vector<std::string>> cases[] = {
        {"abcde", {"abcde"}},
        {"ab cd   efg", {"ab cd   ", "efg"}},
        {"a bcdefghi", {"a ", "bcdef", "ghi"}},
        {"a\n\nb\n", {"a\n", "\n", "b\n", ""}},
        {"床前明月光", {"床前明", "月光"}},
        {"明月光，疑", {"明月", "光，疑"}},
        {"你好abc", {"你好", "abc"}},
        {"", {""}},
    };
    for (const auto& [text, lines] : cases)
        EXPECT_EQ(LinesOf(TextLayout(text, format, {0, 0, fiveLetters, 1000})), lines);
    // A line takes at least one character, however narrow the area.
    EXPECT_THAT(LinesOf(TextLayout("a你", format, {0, 0, 1, 1000})), ElementsAre("a", "你"));
}

TEST(TextLayout, AlignsAndOverflows) {
    TextFormat format{.fontSize = 20};
    const Rect area{-50, -50, 100, 100};
    const TextLayout upperLeft("你好", format, area);
    const TextLayout::Line& line = upperLeft.Lines()[0];
    const float height = upperLeft.Size().y;
    // The y axis points up, so the baseline lies one ascent below the upper edge.
    EXPECT_EQ(line.origin, Vec2(-50, 50 - line.ascent));

    format.alignment = TextAlignment::LowerRight;
    const Vec2 pen = TextLayout("你好", format, area).Characters()[1].pen;
    // The last character ends at the right edge, 50, and is 20 wide, so its pen is at 30.
    EXPECT_NEAR(pen.x, 30, 0.01);
    EXPECT_NEAR(pen.y, -50 + line.descent, 0.01);

    format.alignment = TextAlignment::MiddleCenter;
    // Four characters fit into 90. The blanks after them do not count for centring: -45 + (90 -
    // 80) / 2 = -40.
    EXPECT_NEAR(TextLayout("一二三四  五六", format, {-45, -50, 90, 100}).Lines()[0].origin.x, -40, 0.01);

    EXPECT_THAT(LinesOf(TextLayout("a\nb\nc", format, {0, 0, 100, 2 * height})), ElementsAre("a\n", "b\n"));
    // The first line stays even when the area has no height.
    EXPECT_THAT(LinesOf(TextLayout("a b\nc", format, {})), ElementsAre("a b\n"));
    format.horizontalOverflow = HorizontalOverflow::Overflow;
    format.verticalOverflow = VerticalOverflow::Overflow;
    format.lineSpacing = 2;
    // Spacing applies from the second line on: 1 + 2 = 3 heights.
    EXPECT_NEAR(TextLayout("a b\nc", format, {0, 0, 1, 1}).Size().y, 3 * height, 0.01);
    EXPECT_NEAR(TextLayout("a<size=40>b", format, {}).Size().y, 2 * height, 0.01);
    // A spacing that is not a number acts as 0, so the second line adds no height.
    format.lineSpacing = std::numeric_limits<float>::quiet_NaN();
    EXPECT_NEAR(TextLayout("a\nb", format, {}).Size().y, height, 0.01);
}

TEST(FontChain, FallsBackToTheSystem) {
    const FontChain system(nullptr);
    const auto font = MonospacedFont();
    const FontChain own(font);
    EXPECT_NE(own.Find(U'a').face, system.Find(U'a').face);
    EXPECT_NE(own.Find(U'好').index, 0u);
    // Index 0 means that no font in the chain has the character.
    EXPECT_EQ(own.Find(U'\U0010FFFD').index, 0u);

    font->MarkDestroyed();
    // A new chain skips the destroyed font, while the chain made earlier can still draw with it.
    EXPECT_EQ(&FontChain(font).First(), &system.First());
    EXPECT_FALSE(own.First().Rasterize(own.Find(U'a').index, 20, false, false).coverage.empty());

    const auto broken = std::make_shared<Font>("Broken", ToBytes("no font"));
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(&FontChain(broken).First(), &system.First());
    // The unreadable font is used twice but warned about once.
    EXPECT_EQ(test::TakeWarnings("Broken"), 1);
}

}  // namespace
}  // namespace engine
