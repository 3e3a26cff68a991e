/*
 * Sets a text into a rectangle in stages that must run in order. Shape gives each character a
 * glyph and an advance, BreakLines cuts the row into lines whose pens start at 0, StackLines puts
 * the baselines below one another and drops what does not fit, and Align moves it all into the
 * rectangle. Until Align has run, pens are relative to their line and lines to the top of the
 * text; y grows upwards.
 */
#include "platform/toolkit/text/TextLayout.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <linebreak.h>

#include "platform/base/Utf8.h"

namespace engine {
namespace {

constexpr float kUnlimited = std::numeric_limits<float>::infinity();
constexpr float kSpacesPerTab = 4;

/// Lets a text fit a rectangle that was given its own size, whatever was rounded on the way.
constexpr float kSlack = 0.01f;

/// Such a character may stick out of a line rather than begin the next.
bool Hangs(char32_t code) {
    return code == U' ' || code == U'\u3000' || IsControl(code);
}

/// Zero-width spaces and joiners, direction marks and variation selectors, which many fonts lack.
bool IsInvisible(char32_t code) {
    return (code >= 0x200B && code <= 0x200F) || (code >= 0xFE00 && code <= 0xFE0F) || code == 0x2060 ||
           code == 0xFEFF;
}

/// For each character, whether a line may end after it.
std::vector<bool> FindBreaks(std::span<const PlacedCharacter> characters) {
    // The static makes the library's set-up run once, before its first use.
    [[maybe_unused]] static const bool started = (init_linebreak(), true);

    std::vector<utf32_t> codes;
    for (const PlacedCharacter& character : characters)
        codes.push_back(character.code);
    std::vector<char> kinds(codes.size());
    if (!codes.empty())
        set_linebreaks_utf32(codes.data(), codes.size(), "zh", kinds.data());

    std::vector<bool> breaks;
    // A mandatory break counts as a mere permission here. Only '\n' forces a new line, in
    // BreakLines.
    for (const char kind : kinds)
        breaks.push_back(kind == LINEBREAK_ALLOWBREAK || kind == LINEBREAK_MUSTBREAK);
    return breaks;
}

}  // namespace

TextLayout::TextLayout(std::string_view text, const TextFormat& format, const Rect& area)
    : fonts_(format.font) {
    const bool wraps = format.horizontalOverflow == HorizontalOverflow::Wrap && area.width > 0;
    const bool truncates = format.verticalOverflow == VerticalOverflow::Truncate;
    Shape(ParseRichText(text, format));
    BreakLines(wraps ? area.width + kSlack : kUnlimited,
               std::clamp(format.fontSize, 1, TextFormat::kMaxFontSize));
    // A negative spacing, or one that is not a number, becomes 0.
    StackLines(std::fmin(std::fmax(format.lineSpacing, 0.0f), TextFormat::kMaxLineSpacing),
               truncates ? area.height + kSlack : kUnlimited);
    Align(format.alignment, area);
}

void TextLayout::Shape(const std::vector<StyledCharacter>& characters) {
    characters_.reserve(characters.size());
    for (const StyledCharacter& character : characters) {
        PlacedCharacter placed{character};
        const auto size = static_cast<float>(character.style.size);
        if (character.code == U'\t') {
            const Glyph space = fonts_.Find(U' ');
            // A fixed width, not a stop at a column: a space of 0.25 em at size 16 makes the tab
            // 16 wide. The glyph stays unset, so nothing is drawn.
            placed.advance = kSpacesPerTab * space.face->Advance(space.index) * size;
        } else if (!IsControl(character.code) && !IsInvisible(character.code)) {
            const auto [face, index] = placed.glyph = fonts_.Find(character.code);
            placed.advance =
                (face->Advance(index) + (character.style.bold ? FontFace::kBoldWeight : 0)) * size;
            // Kerning needs both glyphs from one face. It goes into the advance of the character
            // before, which shifts the pen of this one, and is scaled by the smaller of the two
            // sizes.
            if (!characters_.empty() && characters_.back().glyph.face == face) {
                PlacedCharacter& before = characters_.back();
                before.advance +=
                    face->Kerning(before.glyph.index, index) * std::fmin(size, before.style.size);
            }
        }
        characters_.push_back(placed);
    }
}

void TextLayout::BreakLines(float maxWidth, int emptyLineSize) {
    const std::vector<bool> mayBreakAfter = FindBreaks(characters_);
    std::size_t begin = 0;
    std::size_t lastBreak = 0;
    float width = 0;
    for (std::size_t i = 0; i < characters_.size();) {
        const PlacedCharacter& character = characters_[i];
        width += character.advance;
        // A line takes at least one character however narrow the area is, so the loop always moves
        // on. Hanging characters never start a wrap.
        const bool overflows = width > maxWidth && i > begin && !Hangs(character.code);
        if (overflows || character.code == U'\n') {
            // With advances of 10 and a width of 35, "ab cd" overflows at 'c' and ends after the
            // space, at 3. In "abcdef" there is no break since the line began, so the word is cut
            // before 'd'. The index returns to the end of the line, and what follows is measured
            // again.
            const std::size_t end = !overflows ? i + 1 : lastBreak > begin ? lastBreak : i;
            AddLine(begin, end, overflows, emptyLineSize);
            i = begin = end;
            width = 0;
        } else if (mayBreakAfter[i++]) {
            lastBreak = i;
        }
    }
    // Runs even with nothing left, so an empty text has one line and a final '\n' is followed by
    // an empty one.
    AddLine(begin, characters_.size(), false, emptyLineSize);
}

void TextLayout::AddLine(std::size_t begin, std::size_t end, bool wrapped, int emptyLineSize) {
    Line line{begin, end};
    // A line without characters has no style to go by and takes the format's size.
    int size = begin == end ? emptyLineSize : 0;
    float pen = 0;
    for (PlacedCharacter& character : std::span(characters_).subspan(begin, end - begin)) {
        character.pen.x = pen;
        pen += character.advance;
        // In a wrapped line the hanging characters at the end are left out: "ab " with advances of
        // 10 is 20 wide. Spaces inside count, as the next visible character sets the width to the
        // pen again.
        if (!wrapped || !Hangs(character.code))
            line.width = pen;
        // A line break sets the height only of a line that holds nothing else.
        if (character.code != U'\n' || size == 0)
            size = std::max(size, character.style.size);
    }
    // The first font measures the whole line, so a character from a fallback font does not change
    // the line distance.
    line.ascent = fonts_.First().Ascent() * static_cast<float>(size);
    line.descent = fonts_.First().Descent() * static_cast<float>(size);
    lines_.push_back(line);
}

void TextLayout::StackLines(float spacing, float maxHeight) {
    float baseline = 0;
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        Line& line = lines_[i];
        // The spacing does not affect the first line. A descent of 4 above an ascent of 12 with
        // spacing 1.5 puts the next baseline 24 lower.
        baseline += i == 0 ? line.ascent : (lines_[i - 1].descent + line.ascent) * spacing;
        if (i > 0 && baseline + line.descent > maxHeight) {
            // Characters lie in line order, so this drops those of all later lines too. It must
            // come before the next resize, which destroys the element that line refers to.
            characters_.resize(line.begin);
            lines_.resize(i);
            return;
        }
        line.origin.y = -baseline;
        size_ = {std::max(size_.x, line.width), std::max(size_.y, baseline + line.descent)};
    }
}

void TextLayout::Align(TextAlignment alignment, const Rect& area) {
    // The enumerators run row by row, three to a row: MiddleRight is 5, so column 2 and row 1,
    // which gives shares of 1 and 0.5.
    const int cell = std::clamp(static_cast<int>(alignment), 0, static_cast<int>(TextAlignment::LowerRight));
    const Vec2 shareOfSpare = Vec2(cell % 3, cell / 3) / 2.0f;
    // A text 40 high in an area of 100, centred, starts 30 below the top. If it is too high, the
    // spare is negative and it sticks out on both sides.
    const float top = area.Max().y - (area.height - size_.y) * shareOfSpare.y;
    for (Line& line : lines_) {
        line.origin += Vec2(area.x + (area.width - line.width) * shareOfSpare.x, top);
        for (std::size_t i = line.begin; i < line.end; ++i)
            characters_[i].pen += line.origin;
    }
}

}  // namespace engine
