#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "platform/base/JsonRecords.h"

// For files that people write by hand, where a key that nobody reads is a typing mistake.

namespace engine {

/// Runs `read` and puts `place` in front of the message of any Error, which comes out as a FormatError.
template <class Read>
auto At(std::string_view place, Read read) {
    try {
        return read();
    } catch (const Error& error) {
        throw FormatError(std::string(place) + ": " + error.what());
    }
}

/// The readers below throw FormatError for a value of another kind, null included.
const boost::json::object& AsObject(const Json& json);
const boost::json::array& AsArray(const Json& json);

template <class T>
T ReadAs(const Json& json) {
    if (json.is_null())
        throw FormatError("expected a value, not null");
    T value{};
    FromJson(json, value);
    return value;
}

template <class T>
T ReadMember(const Json& object, std::string_view key, T fallback) {
    const Json* value = AsObject(object).if_contains(key);
    return value ? At(key, [&] { return ReadAs<T>(*value); }) : fallback;
}

/// The items of the array under that key; none without the key.
std::span<const Json> ItemsOf(const Json& object, std::string_view key);

/// Throws a FormatError that lists the known keys when the value is no object or has another key.
void RefuseUnknownKeys(const Json& json, const std::vector<std::string_view>& known);

/// FromJson, but the record's own keys must all name fields.
template <class T>
T ReadStrictly(const Json& json) {
    std::vector<std::string_view> known;
    json_detail::ForEachField<T>([&](auto field) { known.push_back(field.name); });
    RefuseUnknownKeys(json, known);
    return ReadAs<T>(json);
}

}  // namespace engine
