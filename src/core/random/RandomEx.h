#pragma once

#include <array>
#include <bit>
#include <cstdint>

#include "core/random/Random.h"

namespace QXGAME::QXBoard {

/// Raw integers from a given generator. The 64-bit ones take every value, the 32-bit ones are Random::Next.
class RandomEx {
public:
    RandomEx() = delete;

    static std::uint64_t RandUInt64(Random& random) {
        std::array<std::uint8_t, sizeof(std::uint64_t)> bytes;
        random.NextBytes(bytes);
        return std::bit_cast<std::uint64_t>(bytes);
    }

    static std::int64_t RandInt64(Random& random) { return static_cast<std::int64_t>(RandUInt64(random)); }
    static std::int32_t RandInt32(Random& random) { return random.Next(); }
    static std::uint32_t RandUInt32(Random& random) { return random.Next(); }
};

}  // namespace QXGAME::QXBoard
