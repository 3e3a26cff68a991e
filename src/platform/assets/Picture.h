#pragma once

#include <cstdint>

#include "platform/base/Bytes.h"

namespace engine {

/// Pixels in memory: red, green, blue and opacity, a byte each, not premultiplied. The bottom row comes
/// first, because y points up. A plain value, for any thread.
struct Picture {
    /// No side is longer than this, and no picture has more pixels than kMaxPixels.
    static constexpr int kMaxSide = 16384;
    static constexpr std::int64_t kMaxPixels = std::int64_t{8192} * 8192;

    int width = 0;
    int height = 0;
    Bytes pixels;

    /// Transparent black. Throws RangeError for a size that is empty or beyond the limits.
    static Picture Blank(int width, int height);

    /// From a PNG or JPEG file. Throws FormatError for anything else, and for a picture beyond the limits,
    /// which is refused before memory is taken for it.
    static Picture Decode(ByteView file);

    /// Throws ArgumentError when the pixels do not match the size.
    Bytes EncodePng() const;

    /// The four bytes of a pixel, counted from the bottom left. Throws RangeError.
    std::span<std::uint8_t, 4> At(int x, int y);
    std::span<const std::uint8_t, 4> At(int x, int y) const;
};

}  // namespace engine
