#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct lua_State;

namespace engine::lua::pb {

/// The most that a buffer holds or one encoding takes, so that a script's mistake cannot use up the memory.
inline constexpr std::size_t kMaxDataSize = 256 << 20;

struct Buffer {
    static constexpr char kTypeName[] = "pb.buffer";

    /// Throws RangeError beyond kMaxDataSize.
    void Append(std::string_view data);

    std::string bytes;
};

/// A reading position in its own copy of some data.
struct Slice {
    static constexpr char kTypeName[] = "pb.slice";

    std::string_view Whole() const { return bytes ? std::string_view(*bytes) : ""; }
    std::size_t End() const { return enteredEnds.empty() ? Whole().size() : enteredEnds.back(); }

    /// What is left to read of the innermost level.
    std::string_view Rest() const { return Whole().substr(position, End() - position); }

    std::shared_ptr<const std::string> bytes;
    std::size_t position = 0;
    std::vector<std::size_t> enteredEnds;
};

/// The bytes of a string, a byte array or a buffer, or the rest of a slice. Use the view before anything that
/// may run Lua code, a finaliser included. Throws ArgumentError for any other value.
std::string_view ToData(lua_State* state, int index);

/// The data of the arguments from `first` on, one behind the other.
std::string JoinData(lua_State* state, int first);

/// Pushes the bytes as in "0A FF".
int PushHex(lua_State* state, std::string_view data);

}  // namespace engine::lua::pb
