/*
 * Parses JSON with Boost.JSON and writes it with a recursive writer of its own, which leaves keys,
 * strings, integers and other plain values to the library.
 */
#include "platform/base/Json.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <boost/json/parser.hpp>
#include <boost/json/serialize.hpp>
#include <fmt/core.h>

#include "platform/base/Errors.h"
#include "platform/base/Strings.h"

namespace engine {
namespace {

// Boost.JSON would write every fraction with an exponent: 1.5E0.
void Append(const Json& value, std::string& text) {
    const char* separator = "";
    if (const auto* array = value.if_array()) {
        text += '[';
        // The separator is appended before the nested call runs. It is empty for the first element
        // and a comma from then on, which gives [1,2].
        for (const Json& element : *array)
            Append(element, text += std::exchange(separator, ","));
        text += ']';
    } else if (const auto* object = value.if_object()) {
        text += '{';
        for (const auto& [key, member] : *object)
            Append(member, text += std::exchange(separator, ",") + boost::json::serialize(key) + ':');
        text += '}';
    } else if (value.is_double() && std::isfinite(value.get_double())) {
        const std::string number = fmt::format("{}", value.get_double());
        // Keeps a whole double recognisable as one: 2 becomes 2.0 and is parsed as a double again,
        // while 1.5 and 1e+20 stay as they are.
        text += number.find_first_of(".e") == std::string::npos ? number + ".0" : number;
    } else {
        text += boost::json::serialize(value);
    }
}

}  // namespace

Json ParseJson(std::string_view text) {
    text = WithoutByteOrderMark(text);

    boost::json::parse_options options;
    // Deeper nesting is reported as an error.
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
    std::string text;
    Append(value, text);
    return text;
}

}  // namespace engine
