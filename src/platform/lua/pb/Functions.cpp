#include "platform/lua/pb/Functions.h"

#include <exception>

namespace engine::lua::pb {
namespace {

int CallGuarded(lua_State* state) {
    try {
        return lua_tocfunction(state, lua_upvalueindex(1))(state);
    } catch (const std::exception& error) {
        lua_settop(state, 0);
        return luaL_error(state, "%s: %s", lua_tostring(state, lua_upvalueindex(2)), error.what());
    }
}

}  // namespace

void SetFunctions(lua_State* state, const char* owner, std::initializer_list<Function> functions) {
    for (const Function& function : functions) {
        lua_pushcfunction(state, function.body);
        lua_pushfstring(state, "%s.%s", owner, function.name);
        lua_pushcclosure(state, CallGuarded, 2);
        lua_setfield(state, -2, function.name);
    }
}

int PushModule(lua_State* state, const char* name, std::initializer_list<Function> functions) {
    lua_newtable(state);
    SetFunctions(state, name, functions);
    return 1;
}

}  // namespace engine::lua::pb
