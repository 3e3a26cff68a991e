#include "resources/store/ContentVersion.h"

#include <cstdint>

#include "platform/base/Errors.h"
#include "platform/base/Integers.h"
#include "platform/base/Strings.h"

namespace QXGAME::QXBoard {
namespace {

std::int32_t ParsePart(std::string_view part) {
    std::string_view digits = engine::Trim(part);
    if (digits.starts_with('+') && !digits.starts_with("+-"))
        digits.remove_prefix(1);
    const auto number = engine::ParseInteger<std::int32_t>(digits);
    if (!number)
        throw engine::FormatError("\"" + std::string(part) + "\" in a version is no 32-bit integer");
    return *number;
}

template <class T>
int Compare(T left, T right) {
    return (left > right) - (left < right);
}

}  // namespace

int CompareContentVersions(const std::optional<std::string>& left, const std::optional<std::string>& right) {
    if (!left || left->empty())
        return -1;
    if (!right || right->empty())
        return 1;
    const auto leftParts = engine::Split(*left, '.');
    const auto rightParts = engine::Split(*right, '.');
    for (std::size_t i = 0; i < leftParts.size() && i < rightParts.size(); ++i) {
        if (const int order = Compare(ParsePart(leftParts[i]), ParsePart(rightParts[i])))
            return order;
    }
    return Compare(leftParts.size(), rightParts.size());
}

void CheckContentVersion(const std::optional<std::string>& version) {
    // Against itself, the comparison reaches every part.
    CompareContentVersions(version, version);
}

}  // namespace QXGAME::QXBoard
