#pragma once

#include <cmath>
#include <concepts>
#include <limits>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>

#include <boost/describe/class.hpp>
#include <boost/describe/members.hpp>
#include <boost/mp11/algorithm.hpp>

#include "platform/base/Errors.h"
#include "platform/base/Integers.h"
#include "platform/base/Json.h"

// JSON to and from records that list their fields with BOOST_DESCRIBE_STRUCT. A field is a bool, a number, an
// enumeration, a string, another record, or an optional, vector or map (by string or integer) of those.

namespace engine {
namespace json_detail {

template <class T>
concept Optional = std::same_as<T, std::optional<typename T::value_type>>;

template <class T>
concept Map = requires {
    typename T::mapped_type;
};

template <class T>
concept List = requires(T list) {
    list.emplace_back();
};

template <class T, class Visit>
void ForEachField(Visit visit) {
    using namespace boost::describe;
    boost::mp11::mp_for_each<describe_members<T, mod_public | mod_inherited>>(visit);
}

template <class T>
const T& Expect(const T* found, const char* what) {
    if (!found)
        throw FormatError(std::string("expected ") + what);
    return *found;
}

template <class T>
T ReadNumber(const Json& json) {
    boost::json::error_code error;
    if constexpr (std::integral<T>) {
        const T number = json.to_number<T>(error);
        return Expect(error ? nullptr : &number, "an integer in range");
    } else {
        const double number = json.to_number<double>(error);
        const bool fits = !error && std::abs(number) <= std::numeric_limits<T>::max();
        return static_cast<T>(Expect(fits ? &number : nullptr, "a number in range"));
    }
}

template <class Key>
Key ReadKey(std::string_view text) {
    if constexpr (std::integral<Key>) {
        const std::optional<Key> key = ParseInteger<Key>(text);
        return Expect(key ? &*key : nullptr, "an integer key");
    } else {
        return Key(text);
    }
}

/// Puts the key in front of an error's message, so that it ends up giving the path to the fault.
template <class Read>
void Under(std::string_view key, Read read) {
    try {
        read();
    } catch (const FormatError& error) {
        throw FormatError(std::string(key) + ": " + error.what());
    }
}

}  // namespace json_detail

/// Fills `out`. A key that names no field is ignored, and a field without a key keeps its value; so does one
/// whose key is null, unless it is optional. A value of the wrong kind is a FormatError.
template <class T>
void FromJson(const Json& json, T& out) {
    using namespace json_detail;
    if constexpr (Optional<T>) {
        out.reset();
        if (!json.is_null())
            FromJson(json, out.emplace());
    } else if (json.is_null()) {
        return;
    } else if constexpr (std::same_as<T, bool>) {
        out = Expect(json.if_bool(), "true or false");
    } else if constexpr (std::is_arithmetic_v<T>) {
        out = ReadNumber<T>(json);
    } else if constexpr (std::is_enum_v<T>) {
        out = static_cast<T>(ReadNumber<std::underlying_type_t<T>>(json));
    } else if constexpr (std::same_as<T, std::string>) {
        out = std::string_view(Expect(json.if_string(), "a string"));
    } else if constexpr (List<T>) {
        out.clear();
        for (const Json& item : Expect(json.if_array(), "an array"))
            FromJson(item, out.emplace_back());
    } else if constexpr (Map<T>) {
        out.clear();
        for (const auto& entry : Expect(json.if_object(), "an object"))
            Under(entry.key(),
                  [&] { FromJson(entry.value(), out[ReadKey<typename T::key_type>(entry.key())]); });
    } else {
        const auto& object = Expect(json.if_object(), "an object");
        ForEachField<T>([&](auto field) {
            if (const Json* value = object.if_contains(field.name))
                Under(field.name, [&] { FromJson(*value, out.*field.pointer); });
        });
    }
}

/// Fields are written in the order in which they are described.
template <class T>
Json ToJson(const T& value) {
    using namespace json_detail;
    if constexpr (Optional<T>) {
        return value ? ToJson(*value) : Json();
    } else if constexpr (std::is_enum_v<T>) {
        return Json(static_cast<std::underlying_type_t<T>>(value));
    } else if constexpr (std::is_arithmetic_v<T> || std::same_as<T, std::string>) {
        return Json(value);
    } else if constexpr (List<T>) {
        boost::json::array array;
        for (const auto& item : value)
            array.push_back(ToJson(item));
        return array;
    } else if constexpr (Map<T>) {
        boost::json::object object;
        for (const auto& [key, item] : value) {
            if constexpr (std::integral<typename T::key_type>)
                object[std::to_string(key)] = ToJson(item);
            else
                object[key] = ToJson(item);
        }
        return object;
    } else {
        boost::json::object object;
        ForEachField<T>([&](auto field) { object[field.name] = ToJson(value.*field.pointer); });
        return object;
    }
}

/// A new T filled from JSON text.
template <class T>
T ParseRecord(std::string_view text) {
    T record{};
    FromJson(ParseJson(text), record);
    return record;
}

}  // namespace engine
