#include "core/Platform.h"

#include "platform/base/NeverDestroyed.h"
#include "platform/scene/Application.h"

namespace QXGAME::QXBoard {
namespace {

using namespace engine;

struct Paths {
    std::string boardEngine = Application::DataPath() + "/QXGameBoard";
    std::string resources = Application::DataPath() + "/GameRes";
    std::string configs = resources + "/Configs";
    std::string streamingAssets = "jar:file://" + Application::DataPath() + "!/assets";
    std::string persistentData = Application::PersistentDataPath();
};

}  // namespace

const std::string& Platform::GAME_BOARD_ENGINE_PATH() {
    return NeverDestroyed<Paths>().boardEngine;
}

const std::string& Platform::GAME_RESOURCE_PATH() {
    return NeverDestroyed<Paths>().resources;
}

const std::string& Platform::GAME_DEFAULT_CONFIG_PATH() {
    return NeverDestroyed<Paths>().configs;
}

const std::string& Platform::STREAMING_ASSETS_PATH() {
    return NeverDestroyed<Paths>().streamingAssets;
}

const std::string& Platform::PERSISTENT_DATA_PATH() {
    return NeverDestroyed<Paths>().persistentData;
}

const std::string& Platform::CACHE_ASSETS_PATH() {
    return PERSISTENT_DATA_PATH();
}

}  // namespace QXGAME::QXBoard
