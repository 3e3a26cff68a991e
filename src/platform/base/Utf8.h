#pragma once

#include <string>
#include <string_view>

namespace engine {

/// Whether the byte is the first of a character rather than one that continues it.
inline bool BeginsCharacter(char byte) {
    return (byte & 0xC0) != 0x80;
}

/// Takes the first character off a text that is not empty. A byte that begins none gives U+FFFD.
char32_t TakeCharacter(std::string_view& text);

std::u32string ToCharacters(std::string_view text);
std::string ToUtf8(std::u32string_view characters);

/// Whether the character steers rather than shows, as a line break or a tab does.
inline bool IsControl(char32_t code) {
    return code < 0x20 || (code >= 0x7F && code < 0xA0);
}

}  // namespace engine
