#pragma once

#include <memory>
#include <string_view>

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

private:
    std::shared_ptr<pcre2_real_code_8> code_;
};

}  // namespace QXGAME::QXBoard
