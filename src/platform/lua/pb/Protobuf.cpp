/*
 * Puts the openers of the protocol-buffer modules into Lua's preload table, so that each runs only
 * when a script first requires its module.
 */
#include "platform/lua/pb/Protobuf.h"

#include <lauxlib.h>

#include "platform/lua/pb/Modules.h"

namespace engine::lua {

void PreloadProtobuf(lua_State* state) {
    static constexpr luaL_Reg kModules[] = {
        {"pb", pb::OpenMessages},      {"pb.io", pb::OpenIo},       {"pb.conv", pb::OpenConversions},
        {"pb.buffer", pb::OpenBuffer}, {"pb.slice", pb::OpenSlice}, {nullptr, nullptr},
    };
    // Creates the table if the state has none yet.
    luaL_getsubtable(state, LUA_REGISTRYINDEX, LUA_PRELOAD_TABLE);
    luaL_setfuncs(state, kModules, 0);
    lua_pop(state, 1);
}

}  // namespace engine::lua
