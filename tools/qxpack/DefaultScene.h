#pragma once

#include <string_view>

namespace qxpack {

/// The first scene of a project that has none of its own.
inline constexpr std::string_view kDefaultStartScene = R"({"objects": [
    {"name": "FaceRoot"}
]})";

}  // namespace qxpack
