#pragma once

#include <string_view>

namespace QXGAME {

/// Format checks for what a user typed. Patterns and errors are those of Regex.
class InputHelper {
public:
    InputHelper() = delete;

    /// Whether the pattern matches anywhere in the text.
    static bool Success(std::string_view content, std::string_view regexExpress);

    /// Whether any part of the text has the shape of an address.
    static bool CheckEmailFormat(std::string_view content);

    /// An ASCII letter, then 5 to 16 word characters.
    static bool CheckPasswordFormat(std::string_view content);

    /// 6 to 11 ASCII digits.
    static bool CheckPhoneFormat(std::string_view content);
};

}  // namespace QXGAME
