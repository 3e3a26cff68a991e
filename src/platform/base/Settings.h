#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

/// What a publisher sets in a content project's settings.json.
struct Settings {
    std::string appVersion = "1.0.0";
    std::string platform = "Android";
    std::int64_t gameId = 0;
    std::string appKey;  ///< A secret: never log it.
    std::int32_t updateChannelId = 4433;
    std::string updateServer;

    /// Throws FormatError.
    static Settings Parse(std::string_view json);
};

}  // namespace engine
