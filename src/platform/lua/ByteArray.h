#pragma once

#include <optional>
#include <span>

#include "platform/base/Bytes.h"
#include "platform/lua/Converter.h"

namespace engine::lua {

class State;

/// Binds `Engine.Bytes`: an array of fixed length, indexed from 1. Every state has it.
void BindByteArray(State& state);

/// The array at that index, or null when the value is no `Engine.Bytes`. Good until Lua next allocates or
/// runs.
Bytes* ToByteArray(lua_State* lua, int index);

void PushByteArray(lua_State* lua, Bytes bytes);

template <>
struct Converter<Bytes> {
    static std::string Expected() { return "Engine.Bytes"; }
    static Borrowed<Bytes> Read(lua_State* lua, int index);
    static void Push(lua_State* lua, Bytes bytes) { PushByteArray(lua, std::move(bytes)); }
};

template <>
struct Converter<ByteView> {
    /// Keeps what it shows alive.
    struct View {
        explicit operator bool() const { return bytes.has_value(); }
        ByteView operator*() const { return *bytes; }

        std::optional<ByteView> bytes;
        std::shared_ptr<void> owner;
    };

    static std::string Expected() { return Converter<Bytes>::Expected(); }
    static View Read(lua_State* lua, int index);
    static void Push(lua_State* lua, ByteView bytes) {
        PushByteArray(lua, Bytes(bytes.begin(), bytes.end()));
    }
};

template <>
struct Converter<std::span<std::uint8_t>> : Converter<ByteView> {
    static Borrowed<Bytes> Read(lua_State* lua, int index) { return Borrow<Bytes>(lua, index); }
};

}  // namespace engine::lua
