#pragma once

struct lua_State;

namespace engine::lua {

/// Lets `require` find "cjson". Its functions give the library's own results, but refuse what the library
/// cannot take without crashing or growing a buffer beyond the state's memory limit, with a Lua error that
/// names the function: a value whose text could need more than 256 MiB, text to decode of more than 256 MiB,
/// and a nesting depth above 10000. `cjson.new` makes modules that are guarded the same way.
void PreloadCjson(lua_State* state);

}  // namespace engine::lua
