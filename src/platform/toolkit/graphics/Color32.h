#pragma once

#include <cstdint>

#include "platform/base/Color.h"

namespace engine {

class FieldSource;

/// A colour as vertices and pixels hold it: a byte for each channel. Opaque white by default.
struct Color32 {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

    bool operator==(const Color32&) const = default;
};

/// Clamps each channel to 0..1 and rounds it. NaN gives 0.
inline Color32 ToColor32(const Color& color) {
    const auto channel = [](float value) -> std::uint8_t {
        if (value >= 1)
            return 255;
        return value > 0 ? static_cast<std::uint8_t>(value * 255 + 0.5f) : 0;
    };
    return {channel(color.r), channel(color.g), channel(color.b), channel(color.a)};
}

/// A template gives the channels as bytes, or, with no number above 1, as it gives any other colour.
void LoadField(Color32& value, const FieldSource& source);

}  // namespace engine
