#pragma once

#include <cstdint>
#include <random>
#include <span>

namespace QXGAME::QXBoard {

/// A pseudo-random generator for play, not for secrets.
class Random {
public:
    /// A different sequence each time.
    Random();
    explicit Random(std::int32_t seed) : engine_(seed) {}

    /// From 0 to 2^31 - 2.
    std::int32_t Next();

    /// In [lower, upper), or `lower` when they are equal. Throws RangeError when `lower` is the greater.
    std::int64_t Next(std::int64_t lower, std::int64_t upper);

    /// In [0, 1).
    double NextDouble();

    void NextBytes(std::span<std::uint8_t> bytes);

private:
    std::mt19937_64 engine_;
};

}  // namespace QXGAME::QXBoard
