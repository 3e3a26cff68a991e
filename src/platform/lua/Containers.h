/*
 * Carries optionals, variants, lists and maps between C++ and Lua by handing each part to the
 * converter of its own type, so that nested types work by recursion. A list or map with one part
 * that does not fit is refused whole. Reading pushes onto the stack while it works, so it needs a
 * positive index, which stays right as the stack grows, and it pops again whatever it pushed.
 */
#pragma once

#include <optional>
#include <span>
#include <variant>
#include <vector>

#include "platform/lua/ByteArray.h"
#include "platform/lua/Converter.h"

// The converters of types that are made of other types. Tables are read raw, without their metamethods.

namespace engine::lua {

// The outer optional tells whether the value fits, the inner one whether there is a value. For an
// optional number, nil gives a full outer around an empty inner, while a string gives an empty
// outer.
template <class T>
struct Converter<std::optional<T>> {
    static constexpr bool kMayBeLeftOut = true;

    static std::string Expected() { return Converter<T>::Expected() + " or nil"; }

    static std::optional<std::optional<T>> Read(lua_State* lua, int index) {
        if (lua_isnil(lua, index))
            return std::optional<std::optional<T>>(std::in_place);
        if (auto value = Converter<T>::Read(lua, index))
            return std::optional<std::optional<T>>(std::in_place, std::in_place, *std::move(value));
        return std::nullopt;
    }

    template <class From>
    static void Push(lua_State* lua, From&& value) {
        if (value)
            lua::Push(lua, *std::forward<From>(value));
        else
            lua_pushnil(lua);
    }
};

// As an alternative of a variant, this lets the variant accept nil.
template <>
struct Converter<std::monostate> {
    static std::string Expected() { return "nil"; }

    static std::optional<std::monostate> Read(lua_State* lua, int index) {
        return lua_isnil(lua, index) ? std::optional(std::monostate()) : std::nullopt;
    }

    static void Push(lua_State* lua, std::monostate) { lua_pushnil(lua); }
};

template <class First, class... Others>
struct Converter<std::variant<First, Others...>> {
    using Variant = std::variant<First, Others...>;

    static std::string Expected() {
        return (Converter<First>::Expected() + ... + (" or " + Converter<Others>::Expected()));
    }

    // The alternatives are tried in order and the first that fits wins: with a variant of float
    // and int, the Lua integer 3 becomes a float. The order of the types therefore matters.
    static std::optional<Variant> Read(lua_State* lua, int index) {
        std::optional<Variant> result;
        static_cast<void>((ReadAs<First>(lua, index, result) || ... || ReadAs<Others>(lua, index, result)));
        return result;
    }

    static void Push(lua_State* lua, const Variant& variant) {
        std::visit([lua](const auto& value) { lua::Push(lua, value); }, variant);
    }

private:
    template <class T>
    static bool ReadAs(lua_State* lua, int index, std::optional<Variant>& result) {
        if (auto value = Converter<T>::Read(lua, index))
            result.emplace(std::in_place_type<T>, *std::move(value));
        return result.has_value();
    }
};

// std::string meets this too, but its full specialisation of Converter takes precedence.
template <class T>
concept Container = requires(const T& container) {
    typename T::value_type;
    container.begin();
};

// Being built on Container, this is the more constrained of the two, so a map gets its own
// converter below and not the one for lists.
template <class T>
concept Map = Container<T> && requires {
    typename T::mapped_type;
};

template <Container T>
struct Converter<T> {
    using Element = typename T::value_type;

    /// A span is read through a vector.
    static constexpr bool kGrows = requires(T list) { list.clear(); };
    using List = std::conditional_t<kGrows, T, std::vector<Element>>;

    static std::string Expected() { return "list of " + Converter<Element>::Expected(); }

    static std::optional<List> Read(lua_State* lua, int index) {
        // A boxed list of this very type is copied out, so changes to the result do not reach the
        // script's object.
        if (const void* boxed = Peek(lua, index, typeid(List)))
            return *static_cast<const List*>(boxed);
        if (!lua_istable(lua, index))
            return std::nullopt;

        luaL_checkstack(lua, LUA_MINSTACK, nullptr);
        List list;
        const int slot = lua_gettop(lua) + 1;
        // Stops at the first nil, so {1, nil, 3} gives one element. That nil is still on the stack
        // after the loop and is popped there.
        for (lua_Integer position = 1; lua_rawgeti(lua, index, position) != LUA_TNIL; ++position) {
            auto element = Converter<Element>::Read(lua, slot);
            // Popped before the check, so that the early return also leaves the stack as it was.
            lua_pop(lua, 1);
            if (!element)
                return std::nullopt;
            // Inserting at the end works for sets as well as vectors; a set drops duplicates.
            list.insert(list.end(), *std::move(element));
        }
        lua_pop(lua, 1);
        return list;
    }

    /// By value, since making the table can run a finaliser, which may change the host's own list.
    static void Push(lua_State* lua, const T list) {
        luaL_checkstack(lua, LUA_MINSTACK, nullptr);
        lua_createtable(lua, static_cast<int>(list.size()), 0);
        lua_Integer position = 0;
        for (const Element& element : list) {
            lua::Push(lua, element);
            lua_rawseti(lua, -2, ++position);
        }
    }
};

template <Map T>
struct Converter<T> {
    using Keys = Converter<typename T::key_type>;
    using Values = Converter<typename T::mapped_type>;

    static std::string Expected() { return "table of " + Values::Expected() + " by " + Keys::Expected(); }

    static std::optional<T> Read(lua_State* lua, int index) {
        if (!lua_istable(lua, index))
            return std::nullopt;

        luaL_checkstack(lua, LUA_MINSTACK, nullptr);
        T map;
        const int slot = lua_gettop(lua) + 1;
        // lua_next needs the previous key on top, so each step pops the value alone. At the end it
        // pops the key and pushes nothing, which leaves the stack even.
        for (lua_pushnil(lua); lua_next(lua, index); lua_pop(lua, 1)) {
            auto key = Keys::Read(lua, slot);
            auto value = Values::Read(lua, slot + 1);
            if (!key || !value) {
                lua_pop(lua, 2);
                return std::nullopt;
            }
            // When two Lua keys read as the same C++ key, such as two numbers that round to one
            // float, a std::map keeps the one that lua_next gave first, and that order is
            // unspecified.
            map.emplace(*std::move(key), *std::move(value));
        }
        return map;
    }

    static void Push(lua_State* lua, const T map) {
        luaL_checkstack(lua, LUA_MINSTACK, nullptr);
        lua_createtable(lua, 0, static_cast<int>(map.size()));
        for (const auto& [key, value] : map) {
            lua::Push(lua, key);
            lua::Push(lua, value);
            // A value that was pushed as nil, such as an empty optional, leaves its key out of the
            // table.
            lua_rawset(lua, -3);
        }
    }
};

}  // namespace engine::lua
