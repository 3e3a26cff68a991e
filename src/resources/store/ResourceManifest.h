#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/NameMap.h"
#include "resources/store/ResourceManifestData.h"

namespace QXGAME::QXBoard {

/// The description of the bundles, with indexes that say which of them hold an asset or a scene. An asset's
/// path is found in any case, by the rule of engine::NameMap; bundle names and scenes are matched exactly.
/// Pointers into it are good until it is loaded again.
class ResourceManifest {
public:
    ResourceManifestData Data;

    /// False, with Data unchanged, for a file that is missing or blank, or whose JSON does not parse (which
    /// is logged). Throws for one that cannot be read or deciphered.
    bool Load(const std::string& fileName);

    /// Rebuilds the indexes from Data.
    void Build();

    /// Writes Data as plain JSON, not enciphered.
    bool Save(const std::string& fileName) const;

    const ResourceManifestData::AssetBundle* Find(const std::string& assetBundleName) const;
    const ResourceManifestData::Scene* FindScene(const std::string& sceneName) const;

    /// The bundles that hold the asset, in the manifest's order.
    std::optional<std::vector<std::string>> GetAllAssetBundleName(const std::string& asset) const;

    /// The asset's path as the manifest, and so its bundles, store it. Null when it holds no such asset.
    const std::string* FindAssetPath(const std::string& asset) const;

    /// Whether it holds several assets that the path could mean, and so finds none of them.
    bool IsAmbiguousAssetPath(const std::string& asset) const;

    /// The first bundle that holds the scene.
    std::optional<std::string> GetABNameByScene(const std::string& scenePath) const;
    std::optional<std::string> GetABNameByLevelName(const std::string& sceneName) const;

    /// The bundles that ship in the application package, in the manifest's order.
    std::vector<std::string> NativeBundles() const;

    /// Start-up bundles count as permanent.
    bool IsPermanent(const std::string& assetbundlename) const;

    /// Both are 0 for an unknown bundle.
    std::int64_t GetAssetBundleSize(const std::string& assetBunleName) const;
    std::int64_t GetAssetBundleCompressSize(const std::string& assetBunleName) const;

private:
    // Not for their order: their entries lie side by side, which keeps building a large index linear.
    engine::NameMap<std::vector<std::string>> Assets;
    engine::OrderedMap<std::string, std::string> Scenes;
};

}  // namespace QXGAME::QXBoard
