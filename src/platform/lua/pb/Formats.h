#pragma once

#include <string_view>

#include "platform/lua/pb/Data.h"

namespace engine::lua::pb {

// A format is a string with one letter for each value:
//
//   v varint    d fixed 32   q fixed 64   s length-prefixed   c raw   b bool   f float   F double
//   i int32     j sint32     u uint32     x fixed32           y sfixed32
//   I int64     J sint64     U uint64     X fixed64           Y sfixed64

/// The wire form of the arguments that follow the format at `formatIndex`.
std::string Pack(lua_State* state, int formatIndex);

/// Takes the values of the format at `formatIndex` off the front of `data`, pushes them and returns their
/// number. Each "c" takes its length from the next argument. Throws FormatError when the data is cut.
int Unpack(lua_State* state, int formatIndex, std::string_view& data);

/// Takes a length and that many bytes off the front of `data`.
std::string_view TakeLengthPrefixed(std::string_view& data);

}  // namespace engine::lua::pb
