#pragma once

struct lua_State;

namespace engine::lua::pb {

// Each pushes the table of its module.

int OpenMessages(lua_State* state);
int OpenIo(lua_State* state);
int OpenConversions(lua_State* state);
int OpenBuffer(lua_State* state);
int OpenSlice(lua_State* state);

}  // namespace engine::lua::pb
