#include "platform/lua/pb/Formats.h"

#include <bit>

#include <fmt/core.h>
#include <google/protobuf/io/coded_stream.h>
#include <google/protobuf/wire_format_lite.h>
#include <lauxlib.h>

#include "platform/base/Bytes.h"
#include "platform/base/Errors.h"
#include "platform/lua/pb/Values.h"

namespace engine::lua::pb {
namespace {

using google::protobuf::internal::WireFormatLite;
using google::protobuf::io::CodedInputStream;
using google::protobuf::io::CodedOutputStream;
using std::int32_t, std::int64_t, std::uint32_t, std::uint64_t;

constexpr std::size_t kMaxVarintSize = 10;

[[noreturn]] void ThrowUnknownLetter(char letter) {
    throw ArgumentError(fmt::format("'{}' is none of the format letters vdqscbfFijuxyIJUXY", letter));
}

void PutVarint(Buffer& out, uint64_t value) {
    std::uint8_t bytes[kMaxVarintSize];
    out.Append(AsText({bytes, CodedOutputStream::WriteVarint64ToArray(value, bytes)}));
}

template <class T>
void PutFixed(Buffer& out, T value) {
    std::uint8_t bytes[sizeof(T)];
    if constexpr (sizeof(T) == 4)
        CodedOutputStream::WriteLittleEndian32ToArray(std::bit_cast<uint32_t>(value), bytes);
    else
        CodedOutputStream::WriteLittleEndian64ToArray(std::bit_cast<uint64_t>(value), bytes);
    out.Append(AsText(bytes));
}

void PackOne(lua_State* state, char letter, int index, Buffer& out) {
    // clang-format off
    switch (letter) {
        case 'b': return PutVarint(out, To<bool>(state, index));
        case 'i': return PutVarint(out, To<int32_t>(state, index));
        case 'I': return PutVarint(out, To<int64_t>(state, index));
        case 'j': return PutVarint(out, WireFormatLite::ZigZagEncode32(To<int32_t>(state, index)));
        case 'J': return PutVarint(out, WireFormatLite::ZigZagEncode64(To<int64_t>(state, index)));
        case 'u': return PutVarint(out, To<uint32_t>(state, index));
        case 'U':
        case 'v': return PutVarint(out, To<uint64_t>(state, index));
        case 'x':
        case 'd': return PutFixed(out, To<uint32_t>(state, index));
        case 'X':
        case 'q': return PutFixed(out, To<uint64_t>(state, index));
        case 'y': return PutFixed(out, To<int32_t>(state, index));
        case 'Y': return PutFixed(out, To<int64_t>(state, index));
        case 'f': return PutFixed(out, To<float>(state, index));
        case 'F': return PutFixed(out, To<double>(state, index));
        case 's': PutVarint(out, ToData(state, index).size()); [[fallthrough]];
        case 'c': return out.Append(ToData(state, index));
        default: ThrowUnknownLetter(letter);
    }
    // clang-format on
}

std::string_view Take(std::string_view& data, uint64_t count) {
    if (count > data.size())
        throw FormatError(fmt::format("{} bytes expected, {} left", count, data.size()));
    const std::string_view taken = data.substr(0, count);
    data.remove_prefix(count);
    return taken;
}

uint64_t TakeVarint(std::string_view& data) {
    const ByteView front = AsBytes(data.substr(0, kMaxVarintSize));
    CodedInputStream input(front.data(), static_cast<int>(front.size()));
    uint64_t value = 0;
    if (!input.ReadVarint64(&value))
        throw FormatError("a varint is cut or too long");
    data.remove_prefix(input.CurrentPosition());
    return value;
}

template <class T>
T TakeFixed(std::string_view& data) {
    const std::uint8_t* const bytes = AsBytes(Take(data, sizeof(T))).data();
    std::conditional_t<sizeof(T) == 4, uint32_t, uint64_t> bits = 0;
    if constexpr (sizeof(T) == 4)
        CodedInputStream::ReadLittleEndian32FromArray(bytes, &bits);
    else
        CodedInputStream::ReadLittleEndian64FromArray(bytes, &bits);
    return std::bit_cast<T>(bits);
}

void UnpackOne(lua_State* state, char letter, std::string_view& data) {
    // clang-format off
    switch (letter) {
        case 'b': return Push(state, TakeVarint(data) != 0);
        case 'i': return Push(state, static_cast<int32_t>(TakeVarint(data)));
        case 'u': return Push(state, static_cast<uint32_t>(TakeVarint(data)));
        case 'j': return Push(state, WireFormatLite::ZigZagDecode32(static_cast<uint32_t>(TakeVarint(data))));
        case 'J': return Push(state, WireFormatLite::ZigZagDecode64(TakeVarint(data)));
        case 'I':
        case 'U':
        case 'v': return Push(state, TakeVarint(data));
        case 'x':
        case 'd': return Push(state, TakeFixed<uint32_t>(data));
        case 'y': return Push(state, TakeFixed<int32_t>(data));
        case 'X':
        case 'Y':
        case 'q': return Push(state, TakeFixed<uint64_t>(data));
        case 'f': return Push(state, TakeFixed<float>(data));
        case 'F': return Push(state, TakeFixed<double>(data));
        case 's': return PushText(state, TakeLengthPrefixed(data));
        default: ThrowUnknownLetter(letter);
    }
    // clang-format on
}

/// Keeps a missing argument from being read above the stack.
void RequireArgument(int index, int top, char letter) {
    if (index > top)
        throw ArgumentError(fmt::format("the argument for '{}' is missing", letter));
}

}  // namespace

std::string Pack(lua_State* state, int formatIndex) {
    Buffer out;
    int index = formatIndex;
    for (const char letter : ToText(state, formatIndex)) {
        RequireArgument(++index, lua_gettop(state), letter);
        PackOne(state, letter, index, out);
    }
    return std::move(out.bytes);
}

int Unpack(lua_State* state, int formatIndex, std::string_view& data) {
    const int top = lua_gettop(state);
    int index = formatIndex;
    for (const char letter : ToText(state, formatIndex)) {
        luaL_checkstack(state, LUA_MINSTACK, "too many values to unpack");
        if (letter == 'c') {
            RequireArgument(++index, top, letter);
            PushText(state, Take(data, To<uint32_t>(state, index)));
        } else {
            UnpackOne(state, letter, data);
        }
    }
    return lua_gettop(state) - top;
}

std::string_view TakeLengthPrefixed(std::string_view& data) {
    const uint64_t length = TakeVarint(data);
    return Take(data, length);
}

}  // namespace engine::lua::pb
