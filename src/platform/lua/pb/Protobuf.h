#pragma once

struct lua_State;

namespace engine::lua {

/// Lets `require` find the protocol-buffer modules: "pb", "pb.io", "pb.conv", "pb.buffer" and "pb.slice".
/// Each state has its own types and options.
void PreloadProtobuf(lua_State* state);

}  // namespace engine::lua
