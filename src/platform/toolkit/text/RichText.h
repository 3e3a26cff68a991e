#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "platform/toolkit/graphics/Color32.h"
#include "platform/toolkit/text/TextFormat.h"

namespace engine {

struct CharacterStyle {
    int size = 0;
    bool bold = false;
    bool italic = false;

    /// Nothing: the colour of the text as a whole.
    std::optional<Color32> color;

    bool operator==(const CharacterStyle&) const = default;
};

struct StyledCharacter {
    char32_t code = 0;
    CharacterStyle style;

    /// Where its bytes begin in the source.
    std::size_t offset = 0;
};

/// The characters beyond this many are dropped.
inline constexpr std::size_t kMaxTextCharacters = 65536;

/// The characters that a UTF-8 text shows, line breaks included.
///
/// The tags are <b>, <i>, <size=24> and <color=#ff8000>, in any letter case. Each holds until its closing tag
/// or the end. A colour is #rgb, #rgba, #rrggbb, #rrggbbaa or a common name such as red. Whatever else looks
/// like a tag is text, and so is a closing tag that closes nothing.
std::vector<StyledCharacter> ParseRichText(std::string_view text, const TextFormat& format);

}  // namespace engine
