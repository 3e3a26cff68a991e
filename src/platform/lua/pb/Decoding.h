#pragma once

#include <string_view>

#include "platform/lua/pb/Library.h"

namespace engine::lua::pb {

/// Fills an empty message from its wire form; a required field may be missing. Throws FormatError.
void Parse(std::string_view data, proto::Message& message);

/// Pushes the message as a table, its extensions under the names that ExtensionsOf gives. Unknown fields are
/// left out.
void PushMessage(lua_State* state, const proto::Message& message, const Options& options);

/// Pushes a field that is not repeated: its value, or its default when it is absent.
void PushSingular(lua_State* state, const proto::Message& message, const proto::FieldDescriptor& field,
                  const Options& options);

}  // namespace engine::lua::pb
