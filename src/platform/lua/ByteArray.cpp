/*
 * Gives scripts `Engine.Bytes`, a byte array held in a single box. PushByteArray writes the size
 * as a header and then the bytes behind it, and ToByteArray finds them again through Peek. The
 * ByteView and Bytes converters also accept text, which is tried first.
 */
#include "platform/lua/ByteArray.h"

#include <algorithm>

#include <fmt/core.h>

#include "platform/lua/Bind.h"

namespace engine::lua {
namespace {

constexpr std::size_t kMaxSize = std::size_t{1} << 30;

/// The bytes follow it inside its box. So an array is one allocation without a finaliser, which matters when
/// every network message is one, and the collector knows its true size.
struct ByteArray {
    // Only meaningful inside a box made with that much room; a header on the C++ stack has no
    // bytes behind it.
    std::span<std::uint8_t> Data() { return {reinterpret_cast<std::uint8_t*>(this + 1), size}; }

    std::size_t size;
};

Bytes MakeZeros(std::size_t size) {
    if (size > kMaxSize)
        throw RangeError(fmt::format("{} bytes are more than the limit of {}", size, kMaxSize));
    return Bytes(size);
}

std::uint8_t& At(ByteArray& array, std::int64_t position) {
    // In an array of 4, position 1 is byte 0 and 4 is byte 3, while 0 and 5 throw.
    if (position < 1 || position > std::ssize(array.Data()))
        throw RangeError(fmt::format("index {} is outside 1 to {}", position, array.size));
    return array.Data()[static_cast<std::size_t>(position - 1)];
}

}  // namespace

void BindByteArray(State& state) {
    // Both constructors are overloads of `new`. The second returns a view, and the copy is made
    // when the result is pushed.
    Class<ByteArray>(state, "Engine.Bytes")
        .Constructor(&MakeZeros)
        .Constructor([](ByteView bytes) { return bytes; })
        .Indexer(&At, [](ByteArray& array, std::int64_t position,
                         std::uint8_t value) { At(array, position) = value; })
        .Method("__len", [](ByteArray& array) { return array.size; })
        .Method("ToString", [](ByteArray& array) { return AsText(array.Data()); });
}

std::optional<std::span<std::uint8_t>> ToByteArray(lua_State* lua, int index) {
    auto* const array = static_cast<ByteArray*>(Peek(lua, index, typeid(ByteArray)));
    // An empty array gives an empty span, not nullopt.
    return array ? std::optional(array->Data()) : std::nullopt;
}

void PushByteArray(lua_State* lua, Bytes bytes) {
    const ByteArray header{bytes.size()};
    void* const array = PushCopy(lua, &header, sizeof header, typeid(ByteArray), bytes.size());
    std::ranges::copy(bytes, static_cast<ByteArray*>(array)->Data().data());
}

std::optional<ByteView> Converter<ByteView>::Read(lua_State* lua, int index) {
    if (const std::optional<std::string_view> text = Converter<std::string_view>::Read(lua, index))
        return AsBytes(*text);
    return ToByteArray(lua, index);
}

std::optional<Bytes> Converter<Bytes>::Read(lua_State* lua, int index) {
    const std::optional<ByteView> bytes = Converter<ByteView>::Read(lua, index);
    return bytes ? std::optional(Bytes(bytes->begin(), bytes->end())) : std::nullopt;
}

}  // namespace engine::lua
