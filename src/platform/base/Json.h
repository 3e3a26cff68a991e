#pragma once

#include <string>
#include <string_view>

#include <boost/json/value.hpp>

namespace engine {

/// Parsed JSON. Objects keep the order of their keys. The header is heavy: keep it to source files.
using Json = boost::json::value;

/// Takes text with or without a byte-order mark. Throws a FormatError that gives the line and the cause.
Json ParseJson(std::string_view text);

std::string WriteJson(const Json& value);

}  // namespace engine
