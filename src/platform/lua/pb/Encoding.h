#pragma once

#include <string>

#include "platform/lua/pb/Schema.h"

struct lua_State;

namespace engine::lua::pb {

/// Fills an empty message from the table at `index`, and returns its wire form. Extensions go by the names
/// that ExtensionsOf gives. Keys that name no field are ignored, and a required field may be missing. The
/// table's
/// __index is honoured, so scripts may run.
/// Throws an ArgumentError that names the field.
std::string Encode(lua_State* state, int index, proto::Message& message);

}  // namespace engine::lua::pb
