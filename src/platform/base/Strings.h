#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Lower-cases every letter of a UTF-8 text by Unicode's one-to-one mapping, the same on every device, as
/// asset and module names are compared. A byte that is not part of a character stays as it is.
std::string ToLower(std::string_view text);

/// Lower-cases the ASCII letters only, for names of protocols, where a character beyond ASCII must not turn
/// into one of them.
std::string ToLowerAscii(std::string_view text);

/// The text without the ASCII white space at its ends.
std::string_view Trim(std::string_view text);

/// The parts between the separators, empty ones included. They point into `text`.
std::vector<std::string_view> Split(std::string_view text, char separator);

/// Replaces from left to right. An empty `from` matches nowhere.
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

/// The text without the UTF-8 byte-order mark that it may begin with.
std::string_view WithoutByteOrderMark(std::string_view text);

inline constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

}  // namespace engine
