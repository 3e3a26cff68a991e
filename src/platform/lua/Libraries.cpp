#include "platform/lua/Libraries.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "platform/lua/Cjson.h"
#include "platform/lua/pb/Protobuf.h"
#include "platform/scene/Preferences.h"

namespace engine::lua {
namespace {

bool IsUserdata(lua_State* lua) {
    return lua_isuserdata(lua, 1);
}

bool IsNativeFunction(lua_State* lua) {
    return lua_iscfunction(lua, 1);
}

/// For arguments that begin with an optional thread and a stack level.
bool IsNativeFrame(lua_State* lua) {
    lua_State* thread = lua_isthread(lua, 1) ? lua_tothread(lua, 1) : lua;
    int isLevel = 0;
    const auto level = static_cast<int>(lua_tointegerx(lua, lua_isthread(lua, 1) ? 2 : 1, &isLevel));
    lua_Debug frame;
    return isLevel && lua_getstack(thread, level, &frame) && lua_getinfo(thread, "S", &frame) &&
           frame.what[0] == 'C';
}

template <bool (*kIsOffLimits)(lua_State*)>
int CallGuarded(lua_State* lua) {
    return kIsOffLimits(lua) ? 0 : lua_tocfunction(lua, lua_upvalueindex(1))(lua);
}

/// The function of a native frame may be one that no script could reach otherwise, such as a metamethod that
/// a library calls itself with arguments that it trusts, and that a hook would see being called. Asked about
/// such a frame, getinfo tells all but the function.
int GetInfo(lua_State* lua) {
    const bool isNative = IsNativeFrame(lua);
    const int results = lua_tocfunction(lua, lua_upvalueindex(1))(lua);
    if (isNative && lua_istable(lua, -1)) {
        lua_pushnil(lua);
        lua_setfield(lua, -2, "func");
    }
    return results;
}

// Native code trusts its metatables, upvalues, stack slots, the registry and the functions that only it
// calls. Asked for one of those, these functions do nothing and return nothing, or leave it out.
void GuardDebugLibrary(lua_State* lua) {
    constexpr luaL_Reg kGuards[] = {
        {"getmetatable", CallGuarded<IsUserdata>},
        {"setmetatable", CallGuarded<IsUserdata>},
        {"getupvalue", CallGuarded<IsNativeFunction>},
        {"setupvalue", CallGuarded<IsNativeFunction>},
        {"getlocal", CallGuarded<IsNativeFrame>},
        {"setlocal", CallGuarded<IsNativeFrame>},
        {"getuservalue", CallGuarded<IsUserdata>},
        {"setuservalue", CallGuarded<IsUserdata>},
        {"getinfo", GetInfo},
    };
    lua_getglobal(lua, LUA_DBLIBNAME);
    for (const luaL_Reg& guard : kGuards) {
        lua_getfield(lua, -1, guard.name);
        lua_pushcclosure(lua, guard.func, 1);
        lua_setfield(lua, -2, guard.name);
    }
    lua_pushnil(lua);
    lua_setfield(lua, -2, "getregistry");
    lua_pop(lua, 1);
}

/// Calls `load` or `loadfile`, whose mode is the argument at that position, without the mode's "b".
template <int kMode>
int LoadTextOnly(lua_State* lua) {
    lua_settop(lua, std::max(lua_gettop(lua), kMode));
    luaL_gsub(lua, luaL_optstring(lua, kMode, "t"), "b", "");
    lua_replace(lua, kMode);
    return lua_tocfunction(lua, lua_upvalueindex(1))(lua);
}

int DoTextFile(lua_State* lua) {
    const char* name = luaL_optstring(lua, 1, nullptr);
    lua_settop(lua, 1);
    if (luaL_loadfilex(lua, name, "t") != LUA_OK)
        return lua_error(lua);
    constexpr lua_KFunction kResults = [](lua_State* thread, int, lua_KContext) {
        return lua_gettop(thread) - 1;
    };
    lua_callk(lua, 0, LUA_MULTRET, 0, kResults);
    return kResults(lua, LUA_OK, 0);
}

// Lua runs compiled code unchecked, so one damaged byte in a saved or downloaded chunk could corrupt the
// process.
void RefuseCompiledChunks(lua_State* lua) {
    for (const luaL_Reg& loader :
         {luaL_Reg{"load", LoadTextOnly<3>}, luaL_Reg{"loadfile", LoadTextOnly<2>}}) {
        lua_getglobal(lua, loader.name);
        lua_pushcclosure(lua, loader.func, 1);
        lua_setglobal(lua, loader.name);
    }
    lua_register(lua, "dofile", DoTextFile);
}

// Lua's own would close the state under the host's feet if asked to, and run static destructors beside
// threads that are still at work.
int Exit(lua_State* lua) {
    const auto status = lua_isboolean(lua, 1) ? !lua_toboolean(lua, 1) : luaL_optinteger(lua, 1, 0);
    Preferences::Save();
    std::fflush(nullptr);
    std::_Exit(static_cast<int>(status));
}

void ReplaceExit(lua_State* lua) {
    lua_getglobal(lua, LUA_OSLIBNAME);
    lua_pushcfunction(lua, Exit);
    lua_setfield(lua, -2, "exit");
    lua_pop(lua, 1);
}

void ReplaceSearchers(lua_State* lua, lua_CFunction searcher) {
    lua_getglobal(lua, LUA_LOADLIBNAME);
    lua_pushnil(lua);
    lua_setfield(lua, -2, "loadlib");

    // The first one serves package.preload.
    lua_getfield(lua, -1, "searchers");
    for (lua_Integer position = luaL_len(lua, -1); position > 1; --position) {
        lua_pushnil(lua);
        lua_rawseti(lua, -2, position);
    }
    lua_pushcfunction(lua, searcher);
    lua_rawseti(lua, -2, 2);
    lua_pop(lua, 2);
}

}  // namespace

void OpenLibraries(lua_State* lua, lua_CFunction searcher) {
    luaL_openlibs(lua);
    GuardDebugLibrary(lua);
    RefuseCompiledChunks(lua);
    ReplaceExit(lua);
    ReplaceSearchers(lua, searcher);

    PreloadCjson(lua);
    PreloadProtobuf(lua);
}

}  // namespace engine::lua
