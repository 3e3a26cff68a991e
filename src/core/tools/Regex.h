#pragma once

#include <memory>
#include <string_view>
#include <vector>

struct pcre2_real_code_8;

namespace QXGAME::QXBoard {

/// A regular expression in PCRE2's syntax, over UTF-8. A word character is any letter, decimal digit or
/// connector punctuation, and \uXXXX names a character.
class Regex {
public:
    /// Throws ArgumentError.
    explicit Regex(std::string_view pattern);

    /// Whether it matches anywhere. A search that takes too many steps ends in a RangeError.
    bool IsMatch(std::string_view text) const;

    /// The matches that are not empty, from left to right: for each the whole and then its groups, as views
    /// of `text`. That must be valid UTF-8 (DecodeUtf8), or it too is a RangeError.
    std::vector<std::vector<std::string_view>> Matches(std::string_view text) const;

private:
    std::shared_ptr<pcre2_real_code_8> code_;
};

}  // namespace QXGAME::QXBoard
