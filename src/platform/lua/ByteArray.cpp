#include "platform/lua/ByteArray.h"

#include <fmt/core.h>

#include "platform/lua/Bind.h"

namespace engine::lua {
namespace {

constexpr std::size_t kMaxSize = std::size_t{1} << 30;

Bytes MakeZeros(std::size_t size) {
    if (size > kMaxSize)
        throw RangeError(fmt::format("{} bytes are more than the limit of {}", size, kMaxSize));
    return Bytes(size);
}

std::uint8_t& At(Bytes& bytes, std::int64_t position) {
    if (position < 1 || position > std::ssize(bytes))
        throw RangeError(fmt::format("index {} is outside 1 to {}", position, bytes.size()));
    return bytes[static_cast<std::size_t>(position - 1)];
}

}  // namespace

void BindByteArray(State& state) {
    Class<Bytes>(state, "Engine.Bytes")
        .Constructor(&MakeZeros)
        .Constructor([](Bytes bytes) { return bytes; })
        .Indexer(&At,
                 [](Bytes& bytes, std::int64_t position, std::uint8_t value) { At(bytes, position) = value; })
        .Method("__len", [](Bytes& bytes) { return bytes.size(); })
        .Method("ToString", [](Bytes& bytes) { return AsText(bytes); });
}

Bytes* ToByteArray(lua_State* lua, int index) {
    return static_cast<Bytes*>(Peek(lua, index, typeid(Bytes)));
}

void PushByteArray(lua_State* lua, Bytes bytes) {
    // The collector sees only the small box, and would let large arrays pile up.
    if (const auto kilobytes = static_cast<int>(std::min(bytes.size(), kMaxSize) / 1024);
        kilobytes > 0 && lua_gc(lua, LUA_GCISRUNNING) == 1)
        lua_gc(lua, LUA_GCSTEP, kilobytes);
    PushShared(lua, std::make_shared<Bytes>(std::move(bytes)), typeid(Bytes));
}

Borrowed<Bytes> Converter<Bytes>::Read(lua_State* lua, int index) {
    const std::optional<std::string_view> text = Converter<std::string_view>::Read(lua, index);
    if (!text)
        return Borrow<Bytes>(lua, index);
    const auto copy = std::make_shared<Bytes>(ToBytes(*text));
    return {{copy.get(), copy}};
}

Converter<ByteView>::View Converter<ByteView>::Read(lua_State* lua, int index) {
    if (const std::optional<std::string_view> text = Converter<std::string_view>::Read(lua, index))
        return {AsBytes(*text)};
    const Borrowed<Bytes> bytes = Borrow<Bytes>(lua, index);
    return bytes ? View{*bytes, bytes.unboxed.owner} : View{};
}

}  // namespace engine::lua
