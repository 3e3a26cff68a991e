#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "platform/base/Geometry.h"
#include "platform/toolkit/text/FontChain.h"
#include "platform/toolkit/text/RichText.h"

namespace engine {

struct PlacedCharacter : StyledCharacter {
    Glyph glyph;

    /// Where it begins, on the baseline, and how far it moves the pen.
    Vec2 pen{0};
    float advance = 0;
};

/// A text set into a rectangle, from left to right. Lines wrap where Unicode allows it, which is between
/// words and between Chinese characters, and inside a word only when that is longer than a line.
class TextLayout {
public:
    struct Line {
        /// Its characters, the line break at its end included.
        std::size_t begin = 0;
        std::size_t end = 0;

        /// Without the spaces at which it was wrapped.
        float width = 0;
        float ascent = 0;
        float descent = 0;

        /// The left end of its baseline.
        Vec2 origin{0};
    };

    TextLayout(std::string_view text, const TextFormat& format, const Rect& area);

    /// All but those of truncated lines.
    std::span<const PlacedCharacter> Characters() const { return characters_; }

    /// At least one.
    std::span<const Line> Lines() const { return lines_; }

    /// What the lines take up together.
    Vec2 Size() const { return size_; }

private:
    void Shape(const std::vector<StyledCharacter>& characters);
    void BreakLines(float maxWidth, int emptyLineSize);
    void AddLine(std::size_t begin, std::size_t end, bool wrapped, int emptyLineSize);
    void StackLines(float spacing, float maxHeight);
    void Align(TextAlignment alignment, const Rect& area);

    FontChain fonts_;
    std::vector<PlacedCharacter> characters_;
    std::vector<Line> lines_;
    Vec2 size_{0};
};

}  // namespace engine
