#include "core/random/Random.h"

#include <limits>

#include <fmt/core.h>

#include "platform/base/Errors.h"

namespace QXGAME::QXBoard {

Random::Random() : engine_(std::random_device()()) {}

std::int32_t Random::Next() {
    return static_cast<std::int32_t>(Next(0, std::numeric_limits<std::int32_t>::max()));
}

std::int64_t Random::Next(std::int64_t lower, std::int64_t upper) {
    if (lower > upper)
        throw engine::RangeError(fmt::format("the lower bound {} exceeds the upper bound {}", lower, upper));
    return lower == upper ? lower : std::uniform_int_distribution(lower, upper - 1)(engine_);
}

double Random::NextDouble() {
    return static_cast<double>(engine_() >> 11) * 0x1p-53;
}

void Random::NextBytes(std::span<std::uint8_t> bytes) {
    for (std::uint8_t& byte : bytes)
        byte = static_cast<std::uint8_t>(engine_());
}

}  // namespace QXGAME::QXBoard
