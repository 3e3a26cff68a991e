#include "platform/base/Json.h"

#include <algorithm>

#include <boost/json/parser.hpp>
#include <boost/json/serialize.hpp>
#include <fmt/core.h>

#include "platform/base/Errors.h"
#include "platform/base/Strings.h"

namespace engine {

Json ParseJson(std::string_view text) {
    text = WithoutByteOrderMark(text);

    boost::json::parse_options options;
    options.max_depth = 256;
    options.allow_invalid_utf8 = true;  // A script's string may hold any bytes, and must come back as it was.
    boost::json::parser parser({}, options);

    boost::json::error_code error;
    const std::size_t consumed = parser.write(text.data(), text.size(), error);
    if (error) {
        const auto line = 1 + std::ranges::count(text.substr(0, consumed), '\n');
        throw FormatError(fmt::format("invalid JSON in line {}: {}", line, error.message()));
    }
    return parser.release();
}

std::string WriteJson(const Json& value) {
    return boost::json::serialize(value);
}

}  // namespace engine
