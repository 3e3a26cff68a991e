#include "platform/lua/pb/Library.h"

#include "platform/lua/pb/Functions.h"

namespace engine::lua::pb {

Library& Library::Of(lua_State* state) {
    lua_rawgetp(state, LUA_REGISTRYINDEX, kTypeName);
    Library* library = TestObject<Library>(state, -1);
    lua_pop(state, 1);
    if (!library) {
        DeclareObject<Library>(state);
        library = &PushObject<Library>(state);
        lua_rawsetp(state, LUA_REGISTRYINDEX, kTypeName);
    }
    return *library;
}

}  // namespace engine::lua::pb
