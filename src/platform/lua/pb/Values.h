#pragma once

#include <concepts>
#include <cstdint>
#include <string_view>

#include <lua.h>

namespace engine::lua::pb {

/// Reads a Lua value as a bool, a float, a double or an integer of 32 or 64 bits. Throws ArgumentError for
/// another type and for a number that does not fit. The 64-bit integers also take decimal text; the unsigned
/// one takes a negative Lua integer for its bit pattern, as Lua's own unsigned operations do.
template <class T>
T To(lua_State* state, int index);

/// A string, and nothing that could be turned into one.
std::string_view ToText(lua_State* state, int index);

[[noreturn]] void ThrowWrongType(lua_State* state, int index, std::string_view expected);

inline void Push(lua_State* state, bool value) {
    lua_pushboolean(state, value);
}

inline void Push(lua_State* state, std::floating_point auto value) {
    lua_pushnumber(state, value);
}

inline void Push(lua_State* state, std::integral auto value) {
    lua_pushinteger(state, static_cast<lua_Integer>(value));
}

inline void PushText(lua_State* state, std::string_view text) {
    lua_pushlstring(state, text.data(), text.size());
}

}  // namespace engine::lua::pb
