/*
 * Gives scripts a String class whose positions count characters, while the text is stored as UTF-8
 * bytes. Offset turns a character position into a byte offset and Position turns one back, so
 * searches can run on bytes in between. Several operations return views into the stored text,
 * which is never changed after construction.
 */
#include <algorithm>

#include <fmt/core.h>

#include "bindings/Bind.h"
#include "bindings/library/LibraryBindings.h"
#include "platform/base/Strings.h"
#include "platform/base/Utf8.h"

namespace bindings {
namespace {

using engine::BeginsCharacter;
using Text = std::string_view;

/// Unchangeable UTF-8 text whose positions count characters, from 0. Its operations give plain Lua strings.
struct String {
    std::string text;
};

// 1,073,741,824 bytes. Join enforces it, and so does Replace, which is built on Join.
constexpr std::size_t kMaxSize = std::size_t{1} << 30;

// Walks the whole text on each call. "aéb" has 4 bytes but a length of 3.
std::int64_t Length(Text text) {
    return std::ranges::count_if(text, BeginsCharacter);
}

/// The byte at which a character begins. The position after the last one is allowed.
std::size_t Offset(Text text, int position) {
    // Counts down at each byte that begins a character. For position 2 in "aéb", bytes 0 and 1
    // bring the count to 0, byte 2 is skipped as the middle of a character, and 3 is returned.
    // Position 3 gives 4, the end; position 4 throws, as does a negative one, for which the loop
    // never starts.
    int left = position;
    for (std::size_t offset = 0; left >= 0 && offset <= text.size(); ++offset) {
        // The test for the end comes first, so the byte past the text is not read.
        if ((offset == text.size() || BeginsCharacter(text[offset])) && left-- == 0)
            return offset;
    }
    throw engine::RangeError(fmt::format("{} is outside a text of {} characters", position, Length(text)));
}

// The reverse of Offset, with -1 for a search that found nothing.
std::int64_t Position(Text text, std::size_t offset) {
    return offset == Text::npos ? -1 : Length(text.substr(0, offset));
}

Text Substring(const String& string, int start, std::optional<int> length) {
    const Text rest = Text(string.text).substr(Offset(string.text, start));
    // The length is counted in characters from the start, and one that runs past the end throws
    // instead of being cut. From "aéb", start 1 and length 1 give "é".
    return length ? rest.substr(0, Offset(rest, *length)) : rest;
}

std::vector<Text> Split(const String& string, Text separator) {
    // An empty separator would be found at once and remove nothing, so the loop below would never
    // end.
    if (separator.empty())
        throw engine::ArgumentError("the text to look for is empty");
    std::vector<Text> parts;
    Text rest = string.text;
    for (std::size_t end; (end = rest.find(separator)) != Text::npos;
         rest.remove_prefix(end + separator.size()))
        parts.push_back(rest.substr(0, end));
    // What follows the last separator is a part even when empty: "a,b," gives "a", "b" and "". A
    // text without the separator comes back as a single part.
    parts.push_back(rest);
    return parts;
}

std::string Join(Text separator, const std::vector<Text>& parts) {
    std::string text;
    for (const Text& part : parts) {
        if (text.size() + separator.size() + part.size() > kMaxSize)
            throw engine::RangeError("the text would be too long");
        // The first part is known by its address, not by the result still being empty. Joining ""
        // and "a" with "," therefore gives ",a".
        text.append(&part == parts.data() ? Text() : separator).append(part);
    }
    return text;
}

std::string ToUpper(const String& string) {
    std::string text = string.text;
    for (char& byte : text) {
        // Changes ASCII letters alone. The bytes of longer UTF-8 characters lie outside this range
        // and stay intact.
        if (byte >= 'a' && byte <= 'z')
            byte += 'A' - 'a';
    }
    return text;
}

Text ToString(const String& string) {
    return string.text;
}

}  // namespace

void BindString(lua::State& state) {
    // Replace splits at the old text and joins with the new, so it also refuses an empty text to
    // look for. Lua's own tostring gives the text through __tostring.
    lua::Class<String>(state, "String")
        .Constructor([](std::string text) { return String{std::move(text)}; })
        .Static("IsNullOrEmpty", [](std::optional<Text> text) { return !text || text->empty(); })
        .Static("Join", &Join)
        .ReadOnly("Length", [](const String& s) { return Length(s.text); })
        .Method("Contains", [](const String& s, Text part) { return s.text.find(part) != Text::npos; })
        .Method("StartsWith", [](const String& s, Text part) { return s.text.starts_with(part); })
        .Method("EndsWith", [](const String& s, Text part) { return s.text.ends_with(part); })
        .Method("IndexOf",
                [](const String& s, Text part, int start) {
                    // The start becomes a byte offset for the search, and the hit becomes a
                    // character position again: looking for "b" from 2 in "aéb" searches from byte
                    // 3 and returns 2.
                    return Position(s.text, s.text.find(part, Offset(s.text, start)));
                })
        .Defaults(0)
        .Method("LastIndexOf",
                [](const String& s, Text part) { return Position(s.text, s.text.rfind(part)); })
        .Method("Substring", &Substring)
        .Method("Split", &Split)
        .Method("Replace", [](const String& s, Text from, Text to) { return Join(to, Split(s, from)); })
        .Method("Trim", [](const String& s) { return engine::Trim(s.text); })
        .Method("ToLower", [](const String& s) { return engine::ToLowerAscii(s.text); })
        .Method("ToUpper", &ToUpper)
        .Method("ToString", &ToString)
        .Method("__tostring", &ToString);
}

}  // namespace bindings
