/*
 * Turns a UTF-8 text into characters that each carry a style. ParseRichText walks the source once:
 * at each position OpenTags either takes a tag off the front and updates what is open, or one
 * character is taken and given the style of that moment. A tag that is not obeyed changes no state
 * and comes out as ordinary characters.
 */
#include "platform/toolkit/text/RichText.h"

#include <algorithm>

#include "platform/base/Integers.h"
#include "platform/base/Strings.h"
#include "platform/base/Utf8.h"

namespace engine {
namespace {

// In bytes, with both brackets. It bounds the search for the closing bracket after each '<'.
constexpr std::size_t kLongestTag = 32;

constexpr std::pair<std::string_view, std::string_view> kColorNames[] = {
    {"aqua", "#0ff"},    {"black", "#000"},     {"blue", "#00f"},      {"brown", "#a52a2a"},
    {"cyan", "#0ff"},    {"fuchsia", "#f0f"},   {"gray", "#808080"},   {"green", "#008000"},
    {"grey", "#808080"}, {"lime", "#0f0"},      {"magenta", "#f0f"},   {"maroon", "#800000"},
    {"navy", "#000080"}, {"olive", "#808000"},  {"orange", "#ffa500"}, {"purple", "#800080"},
    {"red", "#f00"},     {"silver", "#c0c0c0"}, {"teal", "#008080"},   {"white", "#fff"},
    {"yellow", "#ff0"},
};

std::optional<Color32> ParseColor(std::string_view text) {
    // A name is swapped for its digits and then parsed like them. These begin with '#', so they
    // match no later name.
    for (const auto& [name, digits] : kColorNames) {
        if (text == name)
            text = digits;
    }
    if (!text.starts_with('#'))
        return std::nullopt;
    text.remove_prefix(1);
    if (text.size() != 3 && text.size() != 4 && text.size() != 6 && text.size() != 8)
        return std::nullopt;

    // Up to four digits mean one per channel, and 0x11 doubles the digit: #f80 gives 255, 136, 0.
    // Alpha stays 255 unless a fourth channel is given, as in #ff800080, where it is 128.
    const std::size_t width = text.size() <= 4 ? 1 : 2;
    std::uint8_t channels[4] = {0, 0, 0, 255};
    for (std::size_t i = 0; i < text.size() / width; ++i) {
        const auto digits = ParseInteger<std::uint8_t>(text.substr(i * width, width), 16);
        if (!digits)
            return std::nullopt;
        channels[i] = width == 1 ? *digits * 0x11 : *digits;
    }
    return Color32{channels[0], channels[1], channels[2], channels[3]};
}

std::string_view Unquote(std::string_view value) {
    // The size check keeps a lone quote from counting as both the opening and the closing one.
    const bool quoted =
        value.size() >= 2 && value[0] == value.back() && (value[0] == '"' || value[0] == '\'');
    return quoted ? value.substr(1, value.size() - 2) : value;
}

/// The tags that are open. Each kind nests on its own, so tags of different kinds may overlap.
class OpenTags {
public:
    explicit OpenTags(const TextFormat& format) : format_(format) {}

    /// Obeys the tag that the text begins with and takes it off. False when it begins with none.
    bool Take(std::string_view& text) {
        if (!text.starts_with('<'))
            return false;
        const std::size_t end = text.substr(0, kLongestTag).find('>');
        // On failure the text is left untouched, so the caller takes the '<' as a character. For
        // "<b>" the end is 2, the tag "b", and three bytes are removed.
        if (end == std::string_view::npos || !Obey(ToLower(text.substr(1, end - 1))))
            return false;
        text.remove_prefix(end + 1);
        return true;
    }

    // The innermost size and colour win. Bold and italic tags only add to the format's own style,
    // so no closing tag can take that away. Sizes are clamped here, so <size=0> is obeyed and
    // counts as 1.
    CharacterStyle Style() const {
        const FontStyle base = format_.fontStyle;
        return {
            .size =
                std::clamp(sizes_.empty() ? format_.fontSize : sizes_.back(), 1, TextFormat::kMaxFontSize),
            .bold = bold_ > 0 || base == FontStyle::Bold || base == FontStyle::BoldAndItalic,
            .italic = italic_ > 0 || base == FontStyle::Italic || base == FontStyle::BoldAndItalic,
            .color = colors_.empty() ? std::nullopt : std::optional(colors_.back()),
        };
    }

private:
    bool Obey(std::string_view tag) {
        // Without a '=', find gives npos, and adding 1 wraps to 0, so the value is the whole tag.
        // The prefix checks below keep it from being used.
        const std::string_view value = Unquote(tag.substr(tag.find('=') + 1));
        if (tag == "b")
            ++bold_;
        else if (tag == "i")
            ++italic_;
        else if (const auto size = ParseInteger<int>(value); size && tag.starts_with("size="))
            sizes_.push_back(*size);
        else if (const auto color = ParseColor(value); color && tag.starts_with("color="))
            colors_.push_back(*color);
        else if (tag == "/b" && bold_ > 0)
            --bold_;
        else if (tag == "/i" && italic_ > 0)
            --italic_;
        else if (tag == "/size" && !sizes_.empty())
            sizes_.pop_back();
        else if (tag == "/color" && !colors_.empty())
            colors_.pop_back();
        else
            return false;
        return true;
    }

    const TextFormat& format_;
    // Counts rather than flags: after <b><b></b> the text is still bold.
    std::size_t bold_ = 0;
    std::size_t italic_ = 0;
    std::vector<int> sizes_;
    std::vector<Color32> colors_;
};

}  // namespace

std::vector<StyledCharacter> ParseRichText(std::string_view text, const TextFormat& format) {
    std::vector<StyledCharacter> characters;
    OpenTags tags(format);
    // The limit counts characters put out, so tags do not use it up.
    for (std::string_view rest = text; !rest.empty() && characters.size() < kMaxTextCharacters;) {
        // Must be taken before anything is removed from rest. In "a<b>c" the characters get
        // offsets 0 and 4.
        const std::size_t offset = text.size() - rest.size();
        if (!format.supportRichText || !tags.Take(rest))
            characters.push_back({TakeCharacter(rest), tags.Style(), offset});
    }
    return characters;
}

}  // namespace engine
