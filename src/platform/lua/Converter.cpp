/*
 * Reads booleans, strings and the six types made of floats, with strict type checks so that a call
 * can try one overload after another. A float type is copied from a boxed value if there is one;
 * otherwise its entry in kSpelling tells ReadFloats which table fields to collect into a Vec4, and
 * FromFloats builds the result from that.
 */
#include "platform/lua/Converter.h"

#include <array>

#include <fmt/core.h>

namespace engine::lua {
namespace {

/// How a table spells a value that is made of floats.
struct Spelling {
    const char* typeName;
    std::array<const char*, 4> fields;
    int count;

    /// The fields from this one on may be left out, and are then `fallback`.
    int required = count;
    float fallback = 0;
};

template <class T>
constexpr Spelling kSpelling{};
template <>
constexpr Spelling kSpelling<Vec2>{"Vector2", {"x", "y"}, 2};
// z may be absent: {1, 2} reads as (1, 2, 0).
template <>
constexpr Spelling kSpelling<Vec3>{"Vector3", {"x", "y", "z"}, 3, 2};
template <>
constexpr Spelling kSpelling<Vec4>{"Vector4", {"x", "y", "z", "w"}, 4};
template <>
constexpr Spelling kSpelling<Quat>{"Quaternion", {"x", "y", "z", "w"}, 4};
// Alpha may be absent and is then 1, so {1, 0, 0} is an opaque red.
template <>
constexpr Spelling kSpelling<Color>{"Color", {"r", "g", "b", "a"}, 4, 3, 1};
template <>
constexpr Spelling kSpelling<Rect>{"Rect", {"x", "y", "width", "height"}, 4};

// Looks up each field by name first and then by position, so {5, y = 2} reads as (5, 2) and a
// named field wins over a positional one. One bad field refuses the whole table.
std::optional<Vec4> ReadFloats(lua_State* lua, int table, const Spelling& spelling) {
    Vec4 floats{0};
    for (int field = 0; field < spelling.count; ++field) {
        lua_pushstring(lua, spelling.fields[field]);
        if (lua_rawget(lua, table) == LUA_TNIL) {
            lua_pop(lua, 1);
            lua_rawgeti(lua, table, field + 1);
        }
        // Only nil counts as left out; a fourth field of the wrong type still refuses a Color.
        const bool leftOut = field >= spelling.required && lua_isnil(lua, -1);
        // The negative index is fine here because the float converter pushes nothing.
        const std::optional<float> number = leftOut ? spelling.fallback : Converter<float>::Read(lua, -1);
        lua_pop(lua, 1);
        if (!number)
            return std::nullopt;
        floats[field] = *number;
    }
    return floats;
}

template <class T>
T FromFloats(const Vec4& floats) {
    // The constructor takes w first, while the table gives it last: {0, 0, 0, 1} becomes Quat(1,
    // 0, 0, 0).
    if constexpr (std::same_as<T, Quat>)
        return Quat(floats.w, floats.x, floats.y, floats.z);
    else if constexpr (OneOf<T, Color, Rect>)
        return {floats.x, floats.y, floats.z, floats.w};
    else
        return T(floats);
}

}  // namespace

// Lua's truthiness is not applied, or a bool parameter would accept every value.
std::optional<bool> Converter<bool>::Read(lua_State* lua, int index) {
    if (!lua_isboolean(lua, index))
        return std::nullopt;
    return lua_toboolean(lua, index) != 0;
}

// The highest Lua integer marks a 64-bit type, whose upper bound is not worth naming. An unsigned
// 8-bit type gives "integer from 0 to 255".
std::string DescribeIntegers(lua_Integer lowest, lua_Integer highest) {
    if (highest == LUA_MAXINTEGER)
        return lowest == 0 ? "integer from 0" : "integer";
    return fmt::format("integer from {} to {}", lowest, highest);
}

// The type is checked first because lua_tolstring accepts numbers and turns them into strings in
// place, which would confuse lua_next if the number were a table key.
std::optional<std::string_view> Converter<std::string_view>::Read(lua_State* lua, int index) {
    if (lua_type(lua, index) != LUA_TSTRING)
        return std::nullopt;
    std::size_t size = 0;
    const char* text = lua_tolstring(lua, index, &size);
    return std::string_view(text, size);
}

std::optional<std::string> Converter<std::string>::Read(lua_State* lua, int index) {
    return std::optional<std::string>(Converter<std::string_view>::Read(lua, index));
}

std::string Argument::ToString() const {
    std::size_t size = 0;
    // Pushes a new string and leaves the value itself unchanged; the text is copied before the pop
    // lets Lua collect it.
    const char* characters = luaL_tolstring(lua, index, &size);
    std::string text(characters, size);
    lua_pop(lua, 1);
    return text;
}

template <class T>
std::string FloatsConverter<T>::Expected() {
    return kSpelling<T>.typeName;
}

template <class T>
std::optional<T> FloatsConverter<T>::Read(lua_State* lua, int index) {
    if (const void* same = Peek(lua, index, typeid(T)))
        return *static_cast<const T*>(same);
    // A Vec2 read as a Vec3 gets z = 0, and a Vec3 read as a Vec2 loses its z.
    if constexpr (OneOf<T, Vec2, Vec3>) {
        if (const void* flat = Peek(lua, index, typeid(Vec2)))
            return T(Vec3(*static_cast<const Vec2*>(flat), 0));
        if (const void* deep = Peek(lua, index, typeid(Vec3)))
            return T(*static_cast<const Vec3*>(deep));
    }
    const auto floats = lua_istable(lua, index) ? ReadFloats(lua, index, kSpelling<T>) : std::nullopt;
    return floats ? std::optional(FromFloats<T>(*floats)) : std::nullopt;
}

// The member definitions are visible only here, so each type needs its instantiation, besides a
// kSpelling and a place in the header's list.
template struct FloatsConverter<Vec2>;
template struct FloatsConverter<Vec3>;
template struct FloatsConverter<Vec4>;
template struct FloatsConverter<Quat>;
template struct FloatsConverter<Color>;
template struct FloatsConverter<Rect>;

}  // namespace engine::lua
