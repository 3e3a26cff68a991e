#pragma once

#include <memory>

namespace engine {

class Font;

enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };

enum class TextAlignment {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

/// What becomes of a line that is too long. A rectangle without width wraps nothing.
enum class HorizontalOverflow { Wrap, Overflow };

/// What becomes of the lines for which there is no room. The first line always stays.
enum class VerticalOverflow { Truncate, Overflow };

/// How a text is set. Values beyond a limit count as that limit.
struct TextFormat {
    static constexpr int kMaxFontSize = 2000;
    static constexpr float kMaxLineSpacing = 100;

    /// Null or destroyed: the system's. The system's fonts also supply the characters that this one lacks.
    std::shared_ptr<Font> font;

    /// The height of the em square, from 1.
    int fontSize = 14;

    FontStyle fontStyle = FontStyle::Normal;

    /// A factor on the distance from one line to the next, from 0.
    float lineSpacing = 1;

    /// Whether tags are obeyed (RichText.h) or shown.
    bool supportRichText = true;

    TextAlignment alignment = TextAlignment::UpperLeft;
    HorizontalOverflow horizontalOverflow = HorizontalOverflow::Wrap;
    VerticalOverflow verticalOverflow = VerticalOverflow::Truncate;

    bool operator==(const TextFormat&) const = default;
};

}  // namespace engine
