#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <typeinfo>

#include "platform/base/Object.h"

struct lua_State;

// Host objects as Lua values. Each lives in a userdata, its box, that is recognised by its contents and not
// by its metatable. One scene object or shared object has one box for as long as a script can reach it.

namespace engine::lua {

/// An object that a script passed. It stays valid for as long as this is kept, within the frame.
struct Unboxed {
    /// Null when the value is no living object of the type that was asked for.
    void* pointer = nullptr;

    /// Set for shared objects only.
    std::shared_ptr<void> owner;
};

Unboxed Unbox(lua_State* lua, int index, const std::type_info& type);

/// Unbox without the owner, for scene objects and for what is copied at once.
void* Peek(lua_State* lua, int index, const std::type_info& type);

/// Whether the value is a host object that has been destroyed.
bool IsDestroyed(lua_State* lua, int index);

/// Pushes nil for null.
void PushObject(lua_State* lua, const Object* object);

/// `object` points to a complete object of that type.
void PushShared(lua_State* lua, std::shared_ptr<const void> object, const std::type_info& type);

/// Pushes a copy of a small, trivially copyable value, which lives inside its box with `room` more bytes
/// behind it. Returns the copy.
void* PushCopy(lua_State* lua, const void* value, std::size_t size, const std::type_info& type,
               std::size_t room = 0);

/// Says what a value is, for an error message: "nil", "number 1.5", "destroyed Engine.Transform".
std::string DescribeValue(lua_State* lua, int index);

struct Layout;

/// Null unless the value is a host object.
const Layout* LayoutOf(lua_State* lua, int index);

/// The metamethods that all boxes share: "__gc" and the default "__tostring".
int CollectBox(lua_State* lua);
int BoxToString(lua_State* lua);

}  // namespace engine::lua
