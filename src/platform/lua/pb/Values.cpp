/*
 * Converts Lua values to C++ ones strictly: a value of the wrong type or out of range throws
 * ArgumentError instead of being coerced. To picks the rule by the target type and sends integers
 * on to ToInteger, which handles decimal text, Lua integers and Lua floats in turn.
 */
#include "platform/lua/pb/Values.h"

#include <cmath>
#include <limits>
#include <utility>

#include <fmt/core.h>

#include "platform/base/Errors.h"
#include "platform/base/Integers.h"

namespace engine::lua::pb {
namespace {

template <class T>
[[noreturn]] void ThrowMisfit(auto value) {
    throw ArgumentError(fmt::format("{} is not {} integer of {} bits", value,
                                    std::is_signed_v<T> ? "a signed" : "an unsigned", 8 * sizeof(T)));
}

template <class T>
T FromDecimalText(std::string_view text) {
    const std::optional<T> value = ParseInteger<T>(text);
    // Quotes at most 40 bytes, so that a huge string does not fill the error message.
    if (!value)
        ThrowMisfit<T>(fmt::format("'{}'", text.substr(0, 40)));
    return *value;
}

template <class T>
T ToInteger(lua_State* state, int index) {
    if (sizeof(T) == 8 && lua_type(state, index) == LUA_TSTRING)
        return FromDecimalText<T>(ToText(state, index));
    if (lua_isinteger(state, index)) {
        const lua_Integer value = lua_tointeger(state, index);
        // A 64-bit target skips the range check, so -1 read as an unsigned integer becomes
        // 18446744073709551615.
        if (sizeof(T) < 8 && !std::in_range<T>(value))
            ThrowMisfit<T>(value);
        return static_cast<T>(value);
    }
    const double value = To<double>(state, index);
    // One past the largest value, and exact as a double: 2147483648 for a signed 32-bit integer.
    // Hence the upper test excludes the limit, while -2147483648 still passes.
    const double limit = std::ldexp(1.0, std::numeric_limits<T>::digits);
    // NaN differs from itself and fails the first test; the infinities fail the range tests.
    if (value != std::trunc(value) || value >= limit || value < (std::is_signed_v<T> ? -limit : 0))
        ThrowMisfit<T>(value);
    return static_cast<T>(value);
}

}  // namespace

template <class T>
T To(lua_State* state, int index) {
    if constexpr (std::same_as<T, bool>) {
        if (!lua_isboolean(state, index))
            ThrowWrongType(state, index, "boolean");
        return lua_toboolean(state, index);
    } else if constexpr (std::floating_point<T>) {
        // Compares the type itself because lua_isnumber would also accept text such as "10".
        if (lua_type(state, index) != LUA_TNUMBER)
            ThrowWrongType(state, index, "number");
        const double value = lua_tonumber(state, index);
        const T rounded = static_cast<T>(value);
        // A double such as 1e39 turns infinite as a float and is refused, but a value that was
        // infinite already passes.
        if (std::isinf(rounded) && !std::isinf(value))
            throw ArgumentError(fmt::format("{} does not fit a float", value));
        return rounded;
    } else {
        return ToInteger<T>(state, index);
    }
}

// The header only declares the template, so the types that other sources can use are instantiated
// here.
template bool To(lua_State*, int);
template float To(lua_State*, int);
template double To(lua_State*, int);
template std::int32_t To(lua_State*, int);
template std::uint32_t To(lua_State*, int);
template std::int64_t To(lua_State*, int);
template std::uint64_t To(lua_State*, int);

std::string_view ToText(lua_State* state, int index) {
    // Must come first: lua_tolstring would turn a number on the stack into a string in place.
    if (lua_type(state, index) != LUA_TSTRING)
        ThrowWrongType(state, index, "string");
    std::size_t size = 0;
    // The view points into Lua's own string, so it is valid only while Lua keeps that string. The
    // size counts embedded zeros.
    const char* const text = lua_tolstring(state, index, &size);
    return {text, size};
}

void ThrowWrongType(lua_State* state, int index, std::string_view expected) {
    throw ArgumentError(
        fmt::format("{} expected, got {}", expected, lua_typename(state, lua_type(state, index))));
}

}  // namespace engine::lua::pb
