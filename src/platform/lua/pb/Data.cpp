#include "platform/lua/pb/Data.h"

#include <fmt/format.h>

#include "platform/base/Bytes.h"
#include "platform/base/Errors.h"
#include "platform/lua/ByteArray.h"
#include "platform/lua/pb/Functions.h"

namespace engine::lua::pb {

void Buffer::Append(std::string_view data) {
    if (bytes.size() + data.size() > kMaxDataSize)
        throw RangeError("the data is too large");
    bytes.append(data);
}

std::string_view ToData(lua_State* state, int index) {
    if (lua_type(state, index) == LUA_TSTRING)
        return ToText(state, index);
    if (const auto bytes = ToByteArray(state, index))
        return AsText(*bytes);
    if (const Buffer* buffer = TestObject<Buffer>(state, index))
        return buffer->bytes;
    if (const Slice* slice = TestObject<Slice>(state, index))
        return slice->Rest();
    ThrowWrongType(state, index, "string, bytes, buffer or slice");
}

std::string JoinData(lua_State* state, int first) {
    Buffer joined;
    for (int index = first; index <= lua_gettop(state); ++index)
        joined.Append(ToData(state, index));
    return std::move(joined.bytes);
}

int PushHex(lua_State* state, std::string_view data) {
    PushText(state, fmt::format("{:02X}", fmt::join(AsBytes(data), " ")));
    return 1;
}

}  // namespace engine::lua::pb
