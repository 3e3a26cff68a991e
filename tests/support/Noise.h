#pragma once

#include <algorithm>
#include <random>
#include <string>

namespace test {

/// Bytes that differ from place to place and from seed to seed, and that compress only a little.
inline std::string Noise(std::size_t size, unsigned seed = 1) {
    std::string bytes(size, '\0');
    std::ranges::generate(bytes, [random = std::minstd_rand(seed)]() mutable { return 'A' + random() % 58; });
    return bytes;
}

}  // namespace test
