#pragma once

struct lua_State;

namespace engine::lua {

/// Lets `require` find "cjson". Its functions give the library's own results, but refuse what the library
/// cannot take without crashing, growing a buffer beyond the state's memory limit or writing the wrong text,
/// with a Lua error that names the function: a value whose text could need more than 256 MiB, text to decode
/// of more than 256 MiB, a nesting depth above 10000 and a sparse ratio above 31. `cjson.new` makes modules
/// that are guarded the same way. Only the guards hold the library's functions, and they call them directly,
/// so no hook, finaliser or error handler finds one of them on the stack, and no script runs between the size
/// estimate of `encode` and the library's encoding.
void PreloadCjson(lua_State* state);

}  // namespace engine::lua
