#pragma once

#include <optional>
#include <span>

#include "platform/base/Bytes.h"
#include "platform/lua/Converter.h"

namespace engine::lua {

class State;

/// Binds `Engine.Bytes`: an array of fixed length, indexed from 1. Every state has it.
void BindByteArray(State& state);

/// The bytes of the array at that index, or nothing when the value is no `Engine.Bytes`. They stay in place
/// for as long as Lua holds the value.
std::optional<std::span<std::uint8_t>> ToByteArray(lua_State* lua, int index);

/// Takes its own copy, since making the array may run a finaliser that changes the original.
void PushByteArray(lua_State* lua, Bytes bytes);

/// The view is good for the length of the call.
template <>
struct Converter<ByteView> {
    static std::string Expected() { return "Engine.Bytes"; }
    static std::optional<ByteView> Read(lua_State* lua, int index);
    static void Push(lua_State* lua, ByteView bytes) {
        PushByteArray(lua, Bytes(bytes.begin(), bytes.end()));
    }
};

template <>
struct Converter<Bytes> : Converter<ByteView> {
    static std::optional<Bytes> Read(lua_State* lua, int index);
    static void Push(lua_State* lua, Bytes bytes) { PushByteArray(lua, std::move(bytes)); }
};

template <>
struct Converter<std::span<std::uint8_t>> : Converter<ByteView> {
    static auto Read(lua_State* lua, int index) { return ToByteArray(lua, index); }
};

}  // namespace engine::lua
