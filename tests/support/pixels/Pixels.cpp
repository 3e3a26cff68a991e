#include "support/pixels/Pixels.h"

#include <cstdlib>
#include <ostream>

#include <fmt/core.h>

#include "platform/base/Files.h"
#include "platform/base/NeverDestroyed.h"
#include "platform/render/Display.h"
#include "platform/scene/FrameLoop.h"
#include "support/Frames.h"

void engine::PrintTo(const Color32& color, std::ostream* out) {
    *out << fmt::format("({}, {}, {}, {})", color.r, color.g, color.b, color.a);
}

namespace test {
namespace {

using engine::Color32;

struct SharedDisplay {
    SharedDisplay() {
        engine::FrameLoop::AddSystem(engine::FrameLoop::Phase::Shutdown, [this] { display.reset(); });
    }

    std::unique_ptr<engine::Display> display = engine::Display::OpenHeadless();
};

MATCHER_P4(IsNearColor, r, g, b, tolerance, "") {
    return std::abs(arg.r - r) <= tolerance && std::abs(arg.g - g) <= tolerance &&
           std::abs(arg.b - b) <= tolerance;
}

}  // namespace

Color32 Pixels::At(int x, int y) const {
    const auto pixel = picture.At(x, y);
    return {pixel[0], pixel[1], pixel[2], pixel[3]};
}

int Pixels::Count(const testing::Matcher<Color32>& matcher) const {
    int count = 0;
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x)
            count += matcher.Matches(At(x, y));
    }
    return count;
}

const Pixels& Pixels::Save(std::string_view name) const {
    if (const char* folder = std::getenv("QX_SCREENSHOTS"))
        engine::WriteFileAtomically(fmt::format("{}/{}.png", folder, name), picture.EncodePng());
    return *this;
}

Pixels RenderFrame() {
    StepFrames();
    return {engine::NeverDestroyed<SharedDisplay>().display->Capture()};
}

testing::Matcher<Color32> IsColor(int r, int g, int b, int tolerance) {
    return IsNearColor(r, g, b, tolerance);
}

}  // namespace test
