#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/base/Geometry.h"

namespace QXGAME::QXBoard {

/// What qxboard was asked to do.
struct CommandLine {
    std::string package;     ///< An absolute path.
    std::string dataFolder;  ///< An absolute path.
    glm::ivec2 size{540, 960};
    std::optional<engine::Rect> safeArea;
    bool headless = false;
    std::optional<std::int64_t> frames;
    std::optional<std::string> screenshot;

    /// Nothing when all that was asked for is the help, which it prints. Throws an ArgumentError of one line.
    static std::optional<CommandLine> Parse(int argc, const char* const* argv);
};

}  // namespace QXGAME::QXBoard
