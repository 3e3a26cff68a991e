#pragma once

#include <charconv>
#include <concepts>
#include <optional>
#include <string_view>

namespace engine {

/// The integer that the whole text spells: digits, after a "-" if T is signed. Nothing for any other text (a
/// "+", white space, no digits) and for a number that T cannot hold.
template <std::integral T>
std::optional<T> ParseInteger(std::string_view text, int base = 10) {
    T number = 0;
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number, base);
    if (error != std::errc() || stop != end)
        return std::nullopt;
    return number;
}

}  // namespace engine
