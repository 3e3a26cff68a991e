#pragma once

#include <cstdint>
#include <limits>
#include <string>

namespace test {

/// What the header of an LZMA file gives as its length when the stream ends with an end marker instead.
inline constexpr std::uint64_t kNoLength = std::numeric_limits<std::uint64_t>::max();

/// An LZMA file in the ".lzma" layout whose stream unpacks to `count` zero bytes, while its header gives
/// `length`, which may lie. Made piece by piece: a gigabyte takes about 150 KB and no more memory.
std::string LzmaOfZeros(std::uint64_t count, std::uint64_t length = kNoLength);

}  // namespace test
