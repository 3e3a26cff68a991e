#include "platform/base/Utf8.h"

#include <iterator>

#include <boost/locale/utf.hpp>

namespace engine {

namespace utf = boost::locale::utf;

char32_t TakeCharacter(std::string_view& text) {
    auto next = text.begin();
    const utf::code_point code = utf::utf_traits<char>::decode(next, text.end());
    const bool broken = code == utf::illegal || code == utf::incomplete;
    text.remove_prefix(broken ? 1 : next - text.begin());
    return broken ? U'\uFFFD' : code;
}

std::u32string ToCharacters(std::string_view text) {
    std::u32string characters;
    while (!text.empty())
        characters += TakeCharacter(text);
    return characters;
}

std::string ToUtf8(std::u32string_view characters) {
    std::string text;
    for (const char32_t code : characters)
        utf::utf_traits<char>::encode(code, std::back_inserter(text));
    return text;
}

}  // namespace engine
