/*
 * Derives every path from the store's root or the packaged root, decides which names a bundle may
 * bear, and reads the files that describe the store. The two kinds of description fail
 * differently: the main manifest is an asset inside a bundle and comes back null, while the
 * configuration files come back as empty objects. Paths are built by plain joining, so names from
 * outside have to pass IsValidBundleName first.
 */
#include "resources/store/AssetBundleCommon.h"

#include <algorithm>

#include "core/Platform.h"
#include "platform/assets/Bundle.h"
#include "platform/assets/MainManifest.h"
#include "platform/base/Errors.h"
#include "platform/base/Files.h"
#include "platform/base/Log.h"
#include "platform/base/Strings.h"
#include "platform/scene/RectTransform.h"
#include "resources/store/ContentVersion.h"
#include "resources/store/ResourceManifest.h"
#include "resources/store/ResourcePackages.h"

namespace QXGAME::QXBoard {
namespace {

// Both folders lie inside the store, so IsStoresOwn has to know their names.
constexpr char kCacheFolder[] = "Cache";
constexpr char kUpdaterCacheFolder[] = "UpdaterCache";

/// In any case, since the storage of a phone often ignores it.
bool IsStoresOwn(std::string_view entry) {
    // Both sides are lowered, so "CACHE" and "cache" are refused as well as "Cache".
    const auto matches = [lower = engine::ToLower(entry)](const char* own) {
        return lower == engine::ToLower(own);
    };
    return std::ranges::any_of(AssetBundleCommon::CONFIG_NAMES, matches) || matches(kCacheFolder) ||
           matches(kUpdaterCacheFolder) || matches(AssetBundleCommon::kUpgradeMarkName);
}

template <class Description>
std::shared_ptr<Description> LoadOrEmpty(const std::string& path) {
    try {
        auto description = std::make_shared<Description>();
        description->Load(path);
        // Only a description whose data has a Version is checked. The check stands inside the try,
        // so a version it rejects by throwing also gives empty data.
        if constexpr (requires { description->Data.Version; })
            CheckContentVersion(description->Data.Version);
        return description;
    } catch (const engine::Error& error) {
        engine::LogWarning(path + " is damaged and counts as empty: " + error.what());
        // A fresh object, since the one that failed may be half filled.
        return std::make_shared<Description>();
    }
}

}  // namespace

std::string AssetBundleCommon::PATH() {
    return Platform::PERSISTENT_DATA_PATH() + "/" + ROOT_FOLDER_NAME;
}

std::string AssetBundleCommon::INITIAL_PATH() {
    return Platform::STREAMING_ASSETS_PATH() + "/" + ROOT_FOLDER_NAME;
}

std::string AssetBundleCommon::CACHE_PATH() {
    return GetFileFullName(kCacheFolder);
}

std::string AssetBundleCommon::UPDATER_CACHE_PATH() {
    return GetFileFullName(kUpdaterCacheFolder);
}

std::string AssetBundleCommon::DOWNLOADCACHE_FILE_PATH() {
    return GetUpdaterCacheFileFullName("DownloadCache.cfg");
}

bool AssetBundleCommon::IsValidBundleName(std::string_view name) {
    // An empty part covers the absolute path; like ".", it could also disguise one of the store's own files.
    const auto parts = engine::Split(name, '/');
    // So "/a" (parts "" and "a"), "a//b", "a/" and "a/../b" are all refused.
    const auto leadsAstray = [](std::string_view part) {
        return part.empty() || part == "." || part == "..";
    };
    // A zero byte would cut the name short in C file functions, which would then use another name
    // than the one tested. Only the first part is compared with the store's own names: "Cache/a"
    // is refused, "ui/Cache" is not. The suffix is barred because it marks files that are still
    // being written.
    return name.find('\0') == name.npos && std::ranges::none_of(parts, leadsAstray) &&
           !IsStoresOwn(parts.front()) && !name.ends_with(engine::kUnfinishedFileSuffix);
}

bool AssetBundleCommon::IsBundleInStore(const std::string& name) {
    return IsValidBundleName(name) && engine::FileExists(GetFileFullName(name));
}

std::shared_ptr<engine::Bundle> AssetBundleCommon::OpenBundleFile(const std::string& path) {
    // A file without the prefix fails at 16 and is opened at 0.
    for (const std::size_t offset : kBundleOffsets) {
        if (auto bundle = engine::Bundle::Open(path, offset))
            return bundle;
    }
    return nullptr;
}

std::shared_ptr<engine::MainManifest> AssetBundleCommon::LoadMainManifest() {
    // The main manifest bears the same name as the root folder, so this path ends in
    // "AssetBundle/AssetBundle".
    return LoadMainManifestByPath(GetFileFullName(MAIN_MANIFEST_FILE_NAME));
}

std::shared_ptr<engine::MainManifest> AssetBundleCommon::LoadMainManifestByPath(
    const std::string& full_name) {
    const auto bundle = OpenBundleFile(full_name);
    return bundle ? bundle->Load<engine::MainManifest>(engine::MainManifest::kAssetName) : nullptr;
}

std::shared_ptr<ResourceManifest> AssetBundleCommon::LoadResourcesManifest() {
    return LoadResourcesManifestByPath(GetFileFullName(RESOURCES_MANIFEST_FILE_NAME));
}

std::shared_ptr<ResourceManifest> AssetBundleCommon::LoadResourcesManifestByPath(
    const std::string& fullName) {
    return LoadOrEmpty<ResourceManifest>(fullName);
}

std::shared_ptr<ResourcePackages> AssetBundleCommon::LoadResourcePackages() {
    return LoadResourcePackagesByPath(GetFileFullName(RESOURCES_PACKAGE_FILE_NAME));
}

std::shared_ptr<ResourcePackages> AssetBundleCommon::LoadResourcePackagesByPath(const std::string& fullName) {
    return LoadOrEmpty<ResourcePackages>(fullName);
}

std::string AssetBundleCommon::CalcAssetBundleDownloadUrl(const std::string& url) {
    // Both "base" and "base/" give "base/AssetBundle/".
    return url + (url.ends_with('/') ? "" : "/") + ROOT_FOLDER_NAME + "/";
}

std::string AssetBundleCommon::CovertCommonPath(std::string_view path) {
    return engine::ReplaceAll(path, "\\", "/");
}

std::string AssetBundleCommon::CalcTransformHierarchyPath(const engine::RectTransform& trans) {
    const auto parent = trans.Parent();
    // Recurses up to the root, which gives its bare name: "Icon" under "Panel" under "Root"
    // becomes "Root/Panel/Icon".
    return parent ? CalcTransformHierarchyPath(*parent) + "/" + trans.Name() : trans.Name();
}

}  // namespace QXGAME::QXBoard
