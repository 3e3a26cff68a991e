#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <boost/describe/class.hpp>

#include "platform/base/OrderedMap.h"

namespace QXGAME::QXBoard {

/// What "ResourcesManifest.cfg" holds, as enciphered JSON whose keys are the names of these fields.
struct ResourceManifestData {
    struct Scene {
        std::string SceneLevelName;
        std::string ScenePath;        ///< Exactly as its bundle's Scenes list it.
        std::string SceneConfigPath;  ///< The text asset that lists the objects to place in it.
    };

    struct AssetBundle {
        std::string AssetBundleName;  ///< Its file's name in the store, and its name in the main manifest.
        std::vector<std::string> Assets;  ///< Project paths in lower case.
        std::vector<std::string> Scenes;
        std::int64_t Size = 0;
        std::int64_t CompressSize = 0;
        bool IsCompress = false;     ///< A server offers it as an LZMA file.
        bool IsNative = false;       ///< It ships in the application package.
        bool IsPermanent = false;    ///< Once open, it stays open.
        bool IsStartupLoad = false;  ///< It is opened at start-up, and is permanent too.
    };

    std::optional<std::string> Version;  ///< Decimal integers joined by dots.
    bool IsAllNative = false;
    bool IsAllCompress = false;
    engine::OrderedMap<std::string, Scene> Scenes;              ///< By level name.
    engine::OrderedMap<std::string, AssetBundle> AssetBundles;  ///< By bundle name.
};

BOOST_DESCRIBE_STRUCT(ResourceManifestData::Scene, (), (SceneLevelName, ScenePath, SceneConfigPath))
BOOST_DESCRIBE_STRUCT(ResourceManifestData::AssetBundle, (),
                      (AssetBundleName, Assets, Scenes, Size, CompressSize, IsCompress, IsNative, IsPermanent,
                       IsStartupLoad))
BOOST_DESCRIBE_STRUCT(ResourceManifestData, (), (Version, IsAllNative, IsAllCompress, Scenes, AssetBundles))

}  // namespace QXGAME::QXBoard
