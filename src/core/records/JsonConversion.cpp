#include "core/records/JsonConversion.h"

#include <charconv>
#include <cmath>

#include <fmt/core.h>

#include "platform/base/Errors.h"
#include "platform/base/JsonRecords.h"
#include "platform/base/Strings.h"

namespace QXGAME {
namespace {

using engine::Json;

template <class Error>
[[noreturn]] void Fail(const Json& json, std::string_view wanted) {
    throw Error(fmt::format("cannot convert {} to {}", engine::WriteJson(json), wanted));
}

template <class Number>
Number ParseNumber(const Json& json) {
    std::string_view text = engine::Trim(json.get_string());
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);
    Number number{};
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    if (error == std::errc::invalid_argument || end != text.end())
        Fail<engine::FormatError>(json, "a number");
    if (error == std::errc::result_out_of_range)
        Fail<engine::RangeError>(json, "a number in range");
    return number;
}

template <class Number>
Number ToNumber(const Json& json) {
    if (json.is_string())
        return ParseNumber<Number>(json);
    if (json.is_bool())
        return json.get_bool();
    if (!json.is_number())
        Fail<engine::CastError>(json, "a number");
    try {
        Number number{};
        const bool round = std::integral<Number> && json.is_double();
        engine::FromJson(round ? Json(std::nearbyint(json.get_double())) : json, number);
        return number;
    } catch (const engine::FormatError&) {
        Fail<engine::RangeError>(json, "a number in range");
    }
}

}  // namespace

void ConvertJson(const Json& json, bool& out) {
    if (!json.is_string()) {
        out = ToNumber<double>(json) != 0;
        return;
    }
    const std::string word = engine::ToLower(engine::Trim(json.get_string()));
    if (word != "true" && word != "false")
        Fail<engine::FormatError>(json, "true or false");
    out = word == "true";
}

void ConvertJson(const Json& json, std::int32_t& out) {
    out = ToNumber<std::int32_t>(json);
}

void ConvertJson(const Json& json, std::int64_t& out) {
    out = ToNumber<std::int64_t>(json);
}

void ConvertJson(const Json& json, float& out) {
    out = ToNumber<float>(json);
}

void ConvertJson(const Json& json, double& out) {
    out = ToNumber<double>(json);
}

void ConvertJson(const Json& json, std::optional<std::string>& out) {
    if (json.is_structured())
        Fail<engine::CastError>(json, "text");
    if (json.is_null())
        out.reset();
    else if (json.is_string())
        out = std::string_view(json.get_string());
    else if (json.is_bool())
        out = json.get_bool() ? "True" : "False";
    else
        out = json.is_double() ? fmt::format("{}", json.get_double()) : engine::WriteJson(json);
}

void ConvertJson(const Json& json, engine::OrderedMap<std::string, std::string>& out) {
    engine::OrderedMap<std::string, std::string> map;
    try {
        engine::FromJson(json, map);
    } catch (const engine::FormatError&) {
        Fail<engine::CastError>(json, "a map of texts");
    }
    out = std::move(map);
}

}  // namespace QXGAME
