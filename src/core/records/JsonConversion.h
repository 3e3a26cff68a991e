#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/base/Json.h"
#include "platform/base/OrderedMap.h"

namespace QXGAME {

// The loose conversions between JSON's numbers, texts and booleans. Fractions round to the nearest even
// integer. Text that does not parse is a FormatError, a number that does not fit a RangeError, and anything
// else a CastError; only text takes null. `out` changes only on success.

void ConvertJson(const engine::Json& json, bool& out);
void ConvertJson(const engine::Json& json, std::int32_t& out);
void ConvertJson(const engine::Json& json, std::int64_t& out);
void ConvertJson(const engine::Json& json, float& out);
void ConvertJson(const engine::Json& json, double& out);
void ConvertJson(const engine::Json& json, std::optional<std::string>& out);
void ConvertJson(const engine::Json& json, engine::OrderedMap<std::string, std::string>& out);

}  // namespace QXGAME
