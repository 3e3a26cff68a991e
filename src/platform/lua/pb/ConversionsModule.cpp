#include <functional>

#include <google/protobuf/wire_format_lite.h>

#include "platform/lua/pb/Functions.h"
#include "platform/lua/pb/Modules.h"

// encode_<type> gives the integer that stands for a value on the wire, and decode_<type> the value back.

namespace engine::lua::pb {
namespace {

using Wire = google::protobuf::internal::WireFormatLite;
using std::int32_t, std::int64_t, std::uint32_t, std::uint64_t;

template <class Value, auto Convert = std::identity{}>
int Encode(lua_State* state) {
    Push(state, Convert(To<Value>(state, 1)));
    return 1;
}

/// Like a parser, it drops the bits that the type has no room for.
template <class Bits, auto Convert = std::identity{}>
int Decode(lua_State* state) {
    Push(state, Convert(static_cast<Bits>(To<uint64_t>(state, 1))));
    return 1;
}

}  // namespace

int OpenConversions(lua_State* state) {
    return PushModule(state, "pb.conv",
                      {
                          {"encode_int32", Encode<int32_t>},
                          {"decode_int32", Decode<int32_t>},
                          {"encode_uint32", Encode<uint32_t>},
                          {"decode_uint32", Decode<uint32_t>},
                          {"encode_sint32", Encode<int32_t, Wire::ZigZagEncode32>},
                          {"decode_sint32", Decode<uint32_t, Wire::ZigZagDecode32>},
                          {"encode_sint64", Encode<int64_t, Wire::ZigZagEncode64>},
                          {"decode_sint64", Decode<uint64_t, Wire::ZigZagDecode64>},
                          {"encode_float", Encode<float, Wire::EncodeFloat>},
                          {"decode_float", Decode<uint32_t, Wire::DecodeFloat>},
                          {"encode_double", Encode<double, Wire::EncodeDouble>},
                          {"decode_double", Decode<uint64_t, Wire::DecodeDouble>},
                      });
}

}  // namespace engine::lua::pb
