#pragma once

#include <lua.hpp>

namespace engine::lua {

/// Opens the standard libraries and preloads the native modules. `require` then asks `searcher` and never the
/// file system, the debug library reaches into script code only, and scripts cannot load compiled chunks.
void OpenLibraries(lua_State* lua, lua_CFunction searcher);

}  // namespace engine::lua
