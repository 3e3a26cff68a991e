#pragma once

#include <initializer_list>
#include <memory>
#include <string_view>

#include <lauxlib.h>

#include "platform/lua/pb/Values.h"

namespace engine::lua::pb {

struct Function {
    const char* name;
    lua_CFunction body;
};

/// Puts the functions into the table on top of the stack. An exception that leaves one becomes a Lua error
/// that begins with "<owner>.<name>: ".
void SetFunctions(lua_State* state, const char* owner, std::initializer_list<Function> functions);

/// Pushes a new table with the functions.
int PushModule(lua_State* state, const char* name, std::initializer_list<Function> functions);

// Userdata that hold a T, whose `kTypeName` names them. A default T must own nothing: one takes the place of
// a finalised object, which another finaliser may still reach.

template <class T>
T* TestObject(lua_State* state, int index) {
    return static_cast<T*>(luaL_testudata(state, index, T::kTypeName));
}

template <class T>
T& ToObject(lua_State* state, int index) {
    T* const object = TestObject<T>(state, index);
    if (!object)
        ThrowWrongType(state, index, T::kTypeName);
    return *object;
}

template <class T>
T& PushObject(lua_State* state) {
    T* const object = std::construct_at(static_cast<T*>(lua_newuserdatauv(state, sizeof(T), 0)));
    luaL_setmetatable(state, T::kTypeName);
    return *object;
}

/// Comes before the first PushObject.
template <class T>
void DeclareObject(lua_State* state, std::initializer_list<Function> methods = {},
                   std::initializer_list<Function> metamethods = {}) {
    const auto finalise = [](lua_State* state) {
        T* const object = &ToObject<T>(state, 1);
        std::destroy_at(object);
        std::construct_at(object);
        return 0;
    };
    luaL_newmetatable(state, T::kTypeName);
    SetFunctions(state, T::kTypeName, {{"__gc", finalise}});
    SetFunctions(state, T::kTypeName, metamethods);
    PushModule(state, T::kTypeName, methods);
    lua_setfield(state, -2, "__index");
    lua_pushstring(state, T::kTypeName);
    lua_setfield(state, -2, "__metatable");
    lua_pop(state, 1);
}

}  // namespace engine::lua::pb
