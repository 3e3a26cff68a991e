#pragma once

#include <iosfwd>
#include <string_view>

#include <gmock/gmock.h>

#include "platform/assets/Picture.h"
#include "platform/toolkit/graphics/Color32.h"

namespace engine {

void PrintTo(const Color32& color, std::ostream* out);

}  // namespace engine

namespace test {

/// A picture of the screen. What nothing covers is black.
struct Pixels {
    /// From the bottom left. Throws RangeError.
    engine::Color32 At(int x, int y) const;

    /// How many pixels match.
    int Count(const testing::Matcher<engine::Color32>& matcher) const;

    /// For people to look at: writes <name>.png into the folder that the environment variable QX_SCREENSHOTS
    /// names. Does nothing without it.
    const Pixels& Save(std::string_view name) const;

    engine::Picture picture;
};

/// Steps one frame and draws it with the real renderer, at the size of Screen.
Pixels RenderFrame();

/// Matches a colour whose channels, from 0 to 255, are within the tolerance that rounding needs.
testing::Matcher<engine::Color32> IsColor(int r, int g, int b, int tolerance = 2);

}  // namespace test
