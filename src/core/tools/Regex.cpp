#include "core/tools/Regex.h"

#include <cstdlib>
#include <new>
#include <string>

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
constexpr std::string_view kNotWord =
    R"(\p{M}\p{Nl}\p{No}\p{Pd}\p{Ps}\p{Pe}\p{Pi}\p{Pf}\p{Po}\p{S}\p{Z}\p{C})";

/// The length of the piece at the front of `rest` that is read as a whole.
std::size_t TokenLength(std::string_view rest, bool inClass) {
    const auto through = [&](std::string_view end) {
        return std::min(rest.find(end), rest.size()) + end.size();
    };
    if (rest.starts_with("\\Q"))
        return through("\\E");
    if (rest.starts_with("\\u"))
        return 6;
    if (rest.starts_with('\\'))
        return inClass && (rest.starts_with("\\w-") || rest.starts_with("\\W-")) ? 3 : 2;
    if (inClass)
        return rest.starts_with("[:") && rest.find(":]") + 1 == rest.find(']') ? through(":]") : 1;
    // A bracket that comes first in a class does not close it.
    return rest.starts_with("[^]") ? 3 : rest.starts_with("[]") ? 2 : 1;
}

std::string TranslateToken(std::string_view token, bool inClass) {
    if (token.starts_with("\\w") || token.starts_with("\\W")) {
        const std::string_view members = token[1] == 'w' ? kWord : kNotWord;
        return inClass ? fmt::format("{}{}", members, token.ends_with('-') ? "\\-" : "")
                       : fmt::format("[{}]", members);
    }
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
        budget.steps -= 1 + std::abs(position - budget.position);
        budget.position = position;
        return budget.steps < 0 ? PCRE2_ERROR_MATCHLIMIT : 0;
    }
};

std::string ErrorText(int code) {
    PCRE2_UCHAR text[256] = {};
    pcre2_get_error_message(code, text, sizeof text);
    return reinterpret_cast<const char*>(text);
}

}  // namespace

Regex::Regex(std::string_view pattern) {
    const std::string source = Translate(pattern);
    int error = 0;
    PCRE2_SIZE offset = 0;
    code_.reset(pcre2_compile(engine::AsBytes(source).data(), source.size(),
                              PCRE2_UTF | PCRE2_UCP | PCRE2_NEVER_BACKSLASH_C | PCRE2_AUTO_CALLOUT, &error,
                              &offset, nullptr),
                pcre2_code_free);
    if (!code_)
        throw engine::ArgumentError(fmt::format("invalid pattern \"{}\": {}", pattern, ErrorText(error)));
}

bool Regex::IsMatch(std::string_view text) const {
    const std::shared_ptr<pcre2_match_context> context(pcre2_match_context_create(nullptr),
                                                       pcre2_match_context_free);
    const std::shared_ptr<pcre2_match_data> data(pcre2_match_data_create(1, nullptr), pcre2_match_data_free);
    if (!context || !data)
        throw std::bad_alloc();
    Budget budget;
    pcre2_set_callout(context.get(), Budget::Spend, &budget);
    pcre2_set_heap_limit(context.get(), kHeapLimitKiB);

    const std::string subject = DecodeUtf8(engine::AsBytes(text));
    const int result = pcre2_match(code_.get(), engine::AsBytes(subject).data(), subject.size(), 0, 0,
                                   data.get(), context.get());
    if (result < 0 && result != PCRE2_ERROR_NOMATCH)
        throw engine::RangeError("cannot match the pattern: " + ErrorText(result));
    return result >= 0;
}

}  // namespace QXGAME::QXBoard
