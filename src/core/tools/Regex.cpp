/*
 * Rewrites a pattern for PCRE2, compiles it once and runs bounded searches with it. The
 * constructor sends the pattern through Translate, which cuts it into tokens and replaces those
 * that PCRE2 would read differently. IsMatch and Matches each set up a Search, which remembers
 * where the last match ended and carries one Budget for all its steps. PCRE2 calls Budget::Spend
 * during matching because the pattern is compiled with automatic callouts.
 */
#include "core/tools/Regex.h"

#include <cstdlib>
#include <new>
#include <string>

// Must stand before pcre2.h: it maps names such as pcre2_match to their 8-bit forms, which suit
// UTF-8 and the pcre2_real_code_8 declared in the header.
#define PCRE2_CODE_UNIT_WIDTH 8
#include <fmt/core.h>
#include <pcre2.h>

#include "core/tools/TextEncoding.h"
#include "platform/base/Errors.h"

namespace QXGAME::QXBoard {
namespace {

constexpr std::int64_t kMatchLimit = 20'000'000;
constexpr std::uint32_t kHeapLimitKiB = 64 * 1024;

constexpr std::string_view kWord = R"(\p{L}\p{Nd}\p{Pc})";
// A negated set cannot be nested in a class, so \W is spelled out as the general categories that
// kWord leaves out. The two lists must stay complements.
constexpr std::string_view kNotWord =
    R"(\p{M}\p{Nl}\p{No}\p{Pd}\p{Ps}\p{Pe}\p{Pi}\p{Pf}\p{Po}\p{S}\p{Z}\p{C})";

/// The length of the piece at the front of `rest` that is read as a whole.
std::size_t TokenLength(std::string_view rest, bool inClass) {
    // Without an end marker the sum goes past the text; the substr in Translate cuts it back.
    const auto through = [&](std::string_view end) {
        return std::min(rest.find(end), rest.size()) + end.size();
    };
    if (rest.starts_with("\\Q"))
        return through("\\E");
    if (rest.starts_with("\\u"))
        return 6;
    if (rest.starts_with('\\'))
        return inClass && (rest.starts_with("\\w-") || rest.starts_with("\\W-")) ? 3 : 2;
    // A name such as [:alpha:] is one token, or its bracket would seem to close the class. The
    // test wants the first ] to belong to the first :], here at 8 and 7.
    if (inClass)
        return rest.starts_with("[:") && rest.find(":]") + 1 == rest.find(']') ? through(":]") : 1;
    // A bracket that comes first in a class does not close it.
    return rest.starts_with("[^]") ? 3 : rest.starts_with("[]") ? 2 : 1;
}

std::string TranslateToken(std::string_view token, bool inClass) {
    if (token.starts_with("\\w") || token.starts_with("\\W")) {
        const std::string_view members = token[1] == 'w' ? kWord : kNotWord;
        // A hyphen right after a character type can be an error in PCRE2, so it is escaped to
        // remain a literal: [\w-] becomes the categories followed by \- within the same brackets.
        return inClass ? fmt::format("{}{}", members, token.ends_with('-') ? "\\-" : "")
                       : fmt::format("[{}]", members);
    }
    // A boundary has a word character on exactly one side, which the two alternatives test in
    // turn. For \B the same test is put in a negative lookahead. Inside a class \b means a
    // backspace and is left alone.
    if (!inClass && (token == "\\b" || token == "\\B"))
        return fmt::format("(?{0}(?<=[{1}])(?![{1}])|(?<![{1}])(?=[{1}]))", token == "\\b" ? ':' : '!',
                           kWord);
    if (token.starts_with("\\u") && token.size() == 6)
        return fmt::format("\\x{{{}}}", token.substr(2));
    return std::string(token);
}

/// Spells out the escapes that PCRE2 lacks or reads otherwise: its \w has no connector but the underscore.
std::string Translate(std::string_view pattern) {
    std::string result;
    bool inClass = false;
    while (!pattern.empty()) {
        const std::string_view token = pattern.substr(0, TokenLength(pattern, inClass));
        pattern.remove_prefix(token.size());
        result += TranslateToken(token, inClass);
        // Tokens keep this simple: an escaped or quoted bracket is never a token of its own, so it
        // neither opens nor closes a class.
        inClass = inClass ? token != "]" : token.starts_with('[');
    }
    return result;
}

/// PCRE2's own limit begins anew at each starting position and takes a whole run of characters for one step.
/// This one covers the entire search.
struct Budget {
    std::int64_t steps = kMatchLimit;
    std::int64_t position = 0;

    static int Spend(pcre2_callout_block* block, void* data) {
        auto& budget = *static_cast<Budget*>(data);
        const auto position = static_cast<std::int64_t>(block->current_position);
        // A callout costs one step plus the bytes moved since the last one, forward or back. Going
        // from position 0 to 10 costs 11, so long runs and backtracking over them are paid for.
        budget.steps -= 1 + std::abs(position - budget.position);
        budget.position = position;
        // A negative result ends the match with that error, which Next turns into a RangeError.
        return budget.steps < 0 ? PCRE2_ERROR_MATCHLIMIT : 0;
    }
};

std::string ErrorText(int code) {
    PCRE2_UCHAR text[256] = {};
    pcre2_get_error_message(code, text, sizeof text);
    return reinterpret_cast<const char*>(text);
}

/// One pass over a text, within one budget.
class Search {
public:
    Search(const pcre2_code& code, std::string_view text)
        : code_(code),
          text_(text),
          context_(pcre2_match_context_create(nullptr), pcre2_match_context_free),
          data_(pcre2_match_data_create_from_pattern(&code, nullptr), pcre2_match_data_free) {
        if (!context_ || !data_)
            throw std::bad_alloc();
        // The context keeps the address of budget_, so a Search must not be moved once it is
        // built.
        pcre2_set_callout(context_.get(), Budget::Spend, &budget_);
        pcre2_set_heap_limit(context_.get(), kHeapLimitKiB);
    }

    /// Looks on from the end of the match before.
    bool Next(std::uint32_t options) {
        const int result = pcre2_match(&code_, engine::AsBytes(text_).data(), text_.size(), position_,
                                       options, data_.get(), context_.get());
        if (result < 0 && result != PCRE2_ERROR_NOMATCH)
            throw engine::RangeError("cannot match the pattern: " + ErrorText(result));
        // The second offset is the end of the whole match. After a failed attempt the position
        // stays as it was.
        if (result >= 0)
            position_ = pcre2_get_ovector_pointer(data_.get())[1];
        return result >= 0;
    }

    // Offsets come in pairs, with the whole match first. A group that took no part gives an empty
    // view: a(b)?c on "ac" yields "ac" and an empty one.
    std::vector<std::string_view> Groups() const {
        std::vector<std::string_view> groups(pcre2_get_ovector_count(data_.get()));
        const PCRE2_SIZE* ends = pcre2_get_ovector_pointer(data_.get());
        for (std::size_t i = 0; i < groups.size(); ++i) {
            if (ends[2 * i] != PCRE2_UNSET)
                groups[i] = text_.substr(ends[2 * i], ends[2 * i + 1] - ends[2 * i]);
        }
        return groups;
    }

private:
    const pcre2_code& code_;
    std::string_view text_;
    std::unique_ptr<pcre2_match_context, decltype(&pcre2_match_context_free)> context_;
    std::unique_ptr<pcre2_match_data, decltype(&pcre2_match_data_free)> data_;
    Budget budget_;
    std::size_t position_ = 0;
};

}  // namespace

Regex::Regex(std::string_view pattern) {
    const std::string source = Translate(pattern);
    int error = 0;
    PCRE2_SIZE offset = 0;
    // PCRE2_NEVER_BACKSLASH_C forbids \C, which could split a character. Copies of a Regex share
    // the compiled code, and the last one frees it.
    code_.reset(pcre2_compile(engine::AsBytes(source).data(), source.size(),
                              PCRE2_UTF | PCRE2_UCP | PCRE2_NEVER_BACKSLASH_C | PCRE2_AUTO_CALLOUT, &error,
                              &offset, nullptr),
                pcre2_code_free);
    if (!code_)
        throw engine::ArgumentError(fmt::format("invalid pattern \"{}\": {}", pattern, ErrorText(error)));
}

bool Regex::IsMatch(std::string_view text) const {
    // Broken bytes are replaced first, so they cannot make the search fail. The decoded copy lives
    // until the end of this statement, which is enough as no view of it is returned.
    return Search(*code_, DecodeUtf8(engine::AsBytes(text))).Next(0);
}

std::vector<std::vector<std::string_view>> Regex::Matches(std::string_view text) const {
    std::vector<std::vector<std::string_view>> matches;
    // Searches the caller's text itself, so that the views point into it. PCRE2_NOTEMPTY makes
    // each match move the position on; an empty one would be found again at the same place without
    // end.
    Search search(*code_, text);
    // The first step checks the encoding of the whole text.
    while (search.Next(PCRE2_NOTEMPTY | (matches.empty() ? 0 : PCRE2_NO_UTF_CHECK)))
        matches.push_back(search.Groups());
    return matches;
}

}  // namespace QXGAME::QXBoard
