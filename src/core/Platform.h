#pragma once

#include <string>

namespace QXGAME::QXBoard {

/// The host's folders. They are derived from the application's at the first use of any, and never change.
class Platform {
public:
    static const std::string& GAME_BOARD_ENGINE_PATH();
    static const std::string& GAME_RESOURCE_PATH();
    static const std::string& GAME_DEFAULT_CONFIG_PATH();

    /// The "assets" folder of the application package, as an address for a web request.
    static const std::string& STREAMING_ASSETS_PATH();
    static const std::string& PERSISTENT_DATA_PATH();
    static const std::string& CACHE_ASSETS_PATH();
};

}  // namespace QXGAME::QXBoard
