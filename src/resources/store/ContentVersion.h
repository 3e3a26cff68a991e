#pragma once

#include <optional>
#include <string>

// A content version is 32-bit decimal integers joined by dots, each with an optional sign and white space.

namespace QXGAME::QXBoard {

/// -1, 0 or 1. A missing or empty `left` is below everything, and 1.0 is below 1.0.0. Throws FormatError for
/// a part that is no integer, if the comparison gets that far.
int CompareContentVersions(const std::optional<std::string>& left, const std::optional<std::string>& right);

/// Throws a FormatError unless the version can be compared with any other. A missing or empty one can.
void CheckContentVersion(const std::optional<std::string>& version);

}  // namespace QXGAME::QXBoard
