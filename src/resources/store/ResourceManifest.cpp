#include "resources/store/ResourceManifest.h"

#include "resources/store/DescriptionFile.h"

namespace QXGAME::QXBoard {
namespace {

template <class Map>
const typename Map::mapped_type* FindIn(const Map& map, const std::string& key) {
    const auto found = map.find(key);
    return found != map.end() ? &found->second : nullptr;
}

template <class T>
std::optional<T> CopyOf(const T* value) {
    return value ? std::optional(*value) : std::nullopt;
}

}  // namespace

bool ResourceManifest::Load(const std::string& fileName) {
    if (!ReadDescriptionFile(Data, fileName))
        return false;
    Build();
    return true;
}

void ResourceManifest::Build() {
    std::size_t assetCount = 0;
    for (const auto& [name, bundle] : Data.AssetBundles)
        assetCount += bundle.Assets.size();
    Assets.clear();
    Assets.reserve(assetCount);
    Scenes.clear();
    for (const auto& [name, bundle] : Data.AssetBundles) {
        for (const std::string& asset : bundle.Assets)
            Assets[asset].push_back(bundle.AssetBundleName);
        for (const std::string& scene : bundle.Scenes)
            Scenes.try_emplace(scene, bundle.AssetBundleName);
    }
}

bool ResourceManifest::Save(const std::string& fileName) const {
    return FileTools::MakeJsonFile(Data, fileName);
}

const ResourceManifestData::AssetBundle* ResourceManifest::Find(const std::string& assetBundleName) const {
    return FindIn(Data.AssetBundles, assetBundleName);
}

const ResourceManifestData::Scene* ResourceManifest::FindScene(const std::string& sceneName) const {
    return FindIn(Data.Scenes, sceneName);
}

std::optional<std::vector<std::string>> ResourceManifest::GetAllAssetBundleName(
    const std::string& asset) const {
    const auto* found = Assets.Find(asset);
    return found ? std::optional(found->second) : std::nullopt;
}

const std::string* ResourceManifest::FindAssetPath(const std::string& asset) const {
    const auto* found = Assets.Find(asset);
    return found ? &found->first : nullptr;
}

bool ResourceManifest::IsAmbiguousAssetPath(const std::string& asset) const {
    return Assets.Resolve(asset).ambiguous;
}

std::optional<std::string> ResourceManifest::GetABNameByScene(const std::string& scenePath) const {
    return CopyOf(FindIn(Scenes, scenePath));
}

std::optional<std::string> ResourceManifest::GetABNameByLevelName(const std::string& sceneName) const {
    const auto* scene = FindScene(sceneName);
    return scene ? GetABNameByScene(scene->ScenePath) : std::nullopt;
}

std::vector<std::string> ResourceManifest::NativeBundles() const {
    std::vector<std::string> names;
    for (const auto& [name, bundle] : Data.AssetBundles) {
        if (bundle.IsNative)
            names.push_back(bundle.AssetBundleName);
    }
    return names;
}

bool ResourceManifest::IsPermanent(const std::string& assetbundlename) const {
    const auto* bundle = Find(assetbundlename);
    return bundle && (bundle->IsPermanent || bundle->IsStartupLoad);
}

std::int64_t ResourceManifest::GetAssetBundleSize(const std::string& assetBunleName) const {
    const auto* bundle = Find(assetBunleName);
    return bundle ? bundle->Size : 0;
}

std::int64_t ResourceManifest::GetAssetBundleCompressSize(const std::string& assetBunleName) const {
    const auto* bundle = Find(assetBunleName);
    return bundle ? bundle->CompressSize : 0;
}

}  // namespace QXGAME::QXBoard
