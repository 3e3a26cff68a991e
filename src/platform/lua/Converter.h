#pragma once

#include <concepts>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include <lua.hpp>

#include "platform/base/Color.h"
#include "platform/base/Geometry.h"
#include "platform/base/Ref.h"
#include "platform/base/TypeName.h"
#include "platform/lua/Box.h"

namespace boost::json {
class value;
}

namespace engine::lua {

/// A script's object, lent to the host for one call.
template <class T>
struct Borrowed {
    explicit operator bool() const { return unboxed.pointer != nullptr; }
    T& operator*() const { return *static_cast<T*>(unboxed.pointer); }

    Unboxed unboxed;
};

/// Points to the object, or is null. A scene object needs no keeping alive.
template <class T>
auto Borrow(lua_State* lua, int index) {
    if constexpr (std::is_base_of_v<Object, T>)
        return static_cast<T*>(Peek(lua, index, typeid(T)));
    else
        return Borrowed<T>{Unbox(lua, index, typeid(T))};
}

/// How values of a type cross between C++ and Lua. A specialisation leaves out the direction that it does not
/// need. This general form serves the classes whose objects scripts hold.
template <class T>
struct Converter {
    static_assert(std::is_class_v<T>, "this type needs a Converter");

    /// What an error message says that the argument should have been.
    static std::string Expected() { return ShortTypeName(typeid(T)); }

    /// Gives a std::optional<T>, or something else that is false when the value at that (positive) index does
    /// not fit and otherwise yields it through `*`. Leaves the stack as it was.
    static auto Read(lua_State* lua, int index) { return Borrow<T>(lua, index); }

    /// Pushes exactly one value.
    template <class From>
    static void Push(lua_State* lua, From&& value) {
        if constexpr (std::is_base_of_v<Object, T>) {
            PushObject(lua, &value);
        } else {
            static_assert(std::is_constructible_v<T, From>, "return a shared_ptr");
            PushShared(lua, std::make_shared<T>(std::forward<From>(value)), typeid(T));
        }
    }
};

template <class T>
void Push(lua_State* lua, T&& value) {
    Converter<std::decay_t<T>>::Push(lua, std::forward<T>(value));
}

// Plain values.

template <>
struct Converter<bool> {
    static std::string Expected() { return "boolean"; }
    static std::optional<bool> Read(lua_State* lua, int index);
    static void Push(lua_State* lua, bool value) { lua_pushboolean(lua, value); }
};

std::string DescribeIntegers(lua_Integer lowest, lua_Integer highest);

/// A 64-bit unsigned result keeps its bits, so that one above 2^63 is negative in Lua.
template <std::integral T>
struct Converter<T> {
    static constexpr lua_Integer kLowest = std::numeric_limits<T>::min();
    static constexpr lua_Integer kHighest = sizeof(T) < sizeof(lua_Integer)
                                                ? static_cast<lua_Integer>(std::numeric_limits<T>::max())
                                                : LUA_MAXINTEGER;

    static std::string Expected() { return DescribeIntegers(kLowest, kHighest); }

    static std::optional<T> Read(lua_State* lua, int index) {
        int whole = 0;
        const lua_Integer value = lua_tointegerx(lua, index, &whole);
        if (!whole || value < kLowest || value > kHighest || lua_type(lua, index) != LUA_TNUMBER)
            return std::nullopt;
        return static_cast<T>(value);
    }

    static void Push(lua_State* lua, T value) { lua_pushinteger(lua, static_cast<lua_Integer>(value)); }
};

template <std::floating_point T>
struct Converter<T> {
    static std::string Expected() { return "number"; }

    static std::optional<T> Read(lua_State* lua, int index) {
        if (lua_type(lua, index) != LUA_TNUMBER)
            return std::nullopt;
        const lua_Number value = lua_tonumber(lua, index);
        const lua_Number size = value < 0 ? -value : value;
        if (size > std::numeric_limits<T>::max() && size != std::numeric_limits<lua_Number>::infinity())
            return std::nullopt;
        return static_cast<T>(value);
    }

    static void Push(lua_State* lua, T value) { lua_pushnumber(lua, value); }
};

template <class T>
concept Enumeration = std::is_enum_v<T>;

template <Enumeration T>
struct Converter<T> {
    using Number = std::underlying_type_t<T>;

    static std::string Expected() { return ShortTypeName(typeid(T)); }

    static std::optional<T> Read(lua_State* lua, int index) {
        const std::optional<Number> number = Converter<Number>::Read(lua, index);
        return number ? std::optional(static_cast<T>(*number)) : std::nullopt;
    }

    static void Push(lua_State* lua, T value) { lua::Push(lua, static_cast<Number>(value)); }
};

/// The view is good for the length of the call.
template <>
struct Converter<std::string_view> {
    static std::string Expected() { return "string"; }
    static std::optional<std::string_view> Read(lua_State* lua, int index);
    static void Push(lua_State* lua, std::string_view text) {
        lua_pushlstring(lua, text.data(), text.size());
    }
};

template <>
struct Converter<std::string> : Converter<std::string_view> {
    static std::optional<std::string> Read(lua_State* lua, int index);
};

template <>
struct Converter<const char*> {
    static void Push(lua_State* lua, const char* text) { lua_pushstring(lua, text); }
};

template <>
struct Converter<std::nullptr_t> {
    static void Push(lua_State* lua, std::nullptr_t) { lua_pushnil(lua); }
};

template <>
struct Converter<std::nullopt_t> {
    static void Push(lua_State* lua, std::nullopt_t) { lua_pushnil(lua); }
};

/// For the six types that Converter.cpp lists. Vec2 and Vec3 also stand in for each other.
template <class T>
struct FloatsConverter {
    static std::string Expected();
    static std::optional<T> Read(lua_State* lua, int index);
    static void Push(lua_State* lua, const T& value) { PushCopy(lua, &value, sizeof value, typeid(T)); }
};

template <class T, class... Choices>
concept OneOf = (std::same_as<T, Choices> || ...);

template <OneOf<Vec2, Vec3, Vec4, Quat, Color, Rect> T>
struct Converter<T> : FloatsConverter<T> {};

/// A table with the keys 1 to n is an array; any other, the empty one included, is an object with sorted
/// keys. A host object gives its properties. Reading throws for what JSON cannot hold. JSON's null is nil.
template <>
struct Converter<boost::json::value> {
    static std::string Expected() { return "value"; }
    static std::optional<boost::json::value> Read(lua_State* lua, int index);
    static void Push(lua_State* lua, const boost::json::value& json);
};

/// Any value, for a binding that looks at it through the C API.
struct Argument {
    /// As Lua's `tostring` gives it.
    std::string ToString() const;

    lua_State* lua;
    int index;
};

template <>
struct Converter<Argument> {
    static std::string Expected() { return "value"; }
    static std::optional<Argument> Read(lua_State* lua, int index) { return Argument{lua, index}; }
    static void Push(lua_State* lua, Argument argument) { lua_pushvalue(lua, argument.index); }
};

// Handles.

template <class T>
struct Converter<T*> {
    static_assert(std::is_base_of_v<Object, T>, "use a reference or a shared_ptr");

    static std::string Expected() { return ShortTypeName(typeid(T)); }

    static std::optional<T*> Read(lua_State* lua, int index) {
        T* object = Borrow<T>(lua, index);
        return object || lua_isnil(lua, index) ? std::optional(object) : std::nullopt;
    }

    static void Push(lua_State* lua, const T* object) { PushObject(lua, object); }
};

template <class T>
struct Converter<Ref<T>> : Converter<T*> {
    static void Push(lua_State* lua, const Ref<T>& object) { PushObject(lua, object.Get()); }
};

template <class T>
struct Converter<std::shared_ptr<T>> {
    static std::string Expected() { return ShortTypeName(typeid(T)); }

    static std::optional<std::shared_ptr<T>> Read(lua_State* lua, int index) {
        const Unboxed unboxed = Unbox(lua, index, typeid(T));
        if (!(unboxed.pointer && unboxed.owner) && !lua_isnil(lua, index))
            return std::nullopt;
        return std::shared_ptr<T>(unboxed.owner, static_cast<T*>(unboxed.pointer));
    }

    static void Push(lua_State* lua, const std::shared_ptr<T>& shared) {
        T* object = shared.get();
        if (!object)
            lua_pushnil(lua);
        else if constexpr (std::is_polymorphic_v<T>)
            PushShared(lua, {shared, dynamic_cast<const void*>(object)}, typeid(*object));
        else
            PushShared(lua, shared, typeid(T));
    }
};

template <class T>
struct Converter<std::unique_ptr<T>> {
    static void Push(lua_State* lua, std::unique_ptr<T> object) {
        lua::Push(lua, std::shared_ptr<T>(std::move(object)));
    }
};

}  // namespace engine::lua
