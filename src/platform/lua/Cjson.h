#pragma once

struct lua_State;

namespace engine::lua {

/// Lets `require` find "cjson". Its functions give the library's own results, but refuse what the library
/// cannot take without crashing, growing a buffer beyond the state's memory limit or writing the wrong text,
/// with a Lua error that names the function: a value whose text could need more than 256 MiB, text to decode
/// of more than 256 MiB, a nesting depth above 10000 and a sparse ratio above 31. `cjson.new` makes modules
/// that are guarded the same way.
void PreloadCjson(lua_State* state);

}  // namespace engine::lua
