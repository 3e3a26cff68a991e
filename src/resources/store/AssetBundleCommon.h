#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/OrderedMap.h"

namespace engine {
class Bundle;
class MainManifest;
class RectTransform;
}  // namespace engine

namespace QXGAME::QXBoard {

class ResourceManifest;
class ResourcePackages;

/// The layout of the device store, and the reading and comparing of the files that describe it.
class AssetBundleCommon {
public:
    enum class CompareMode {
        OnlyInitial,  ///< Only the bundles that the new description marks native are compared by content.
        All,
    };

    static constexpr char MAIN_MANIFEST_FILE_NAME[] = "AssetBundle";
    static constexpr char RESOURCES_MANIFEST_FILE_NAME[] = "ResourcesManifest.cfg";
    static constexpr char RESOURCES_PACKAGE_FILE_NAME[] = "ResourcesPackage.cfg";
    static constexpr char ROOT_FOLDER_NAME[] = "AssetBundle";
    static constexpr char EXTENSION[] = "_ab";
    static constexpr char NATIVE_MANIFEST_EXTENSION[] = ".manifest";
    static constexpr char PROJECT_ASSET_ROOT_NAME[] = "Assets";

    /// The three configuration files, and for each whether a store is broken without it.
    static constexpr std::array<const char*, 3> CONFIG_NAMES = {
        MAIN_MANIFEST_FILE_NAME, RESOURCES_MANIFEST_FILE_NAME, RESOURCES_PACKAGE_FILE_NAME};
    static constexpr std::array<bool, 3> CONFIG_REQUIRE_CONDITIONS = {true, true, false};

    /// Indexes of CONFIG_NAMES in the order in which the files are put into the store. The resource manifest
    /// comes last, since its version is what says that the store is complete.
    static constexpr std::array<std::size_t, 3> kConfigCommitOrder = {0, 2, 1};

    /// A file that is in the store while an upgrade is unfinished, and holds the version it leads to.
    static constexpr char kUpgradeMarkName[] = "PendingUpgrade";

    /// What follows the name of a file whose download has begun, beside it. The downloader checks with the
    /// server before it continues one, so it may outlive whatever the store holds.
    static constexpr char kPartialDownloadSuffix[] = ".dl";

    /// A bundle file may begin with a 16-byte prefix: these are the offsets to try, in order.
    static constexpr std::array<std::size_t, 2> kBundleOffsets = {16, 0};

    /// The device store.
    static std::string PATH();
    /// The packaged copy: an address for a web request, not a file path.
    static std::string INITIAL_PATH();
    /// The staging folder of the pre-processing.
    static std::string CACHE_PATH();
    /// The staging folder of the HTTP updater, and its record of finished downloads.
    static std::string UPDATER_CACHE_PATH();
    static std::string DOWNLOADCACHE_FILE_PATH();

    static std::string GetFileFullName(const std::string& file) { return PATH() + "/" + file; }
    static std::string GetInitialFileFullName(const std::string& file) { return INITIAL_PATH() + "/" + file; }
    static std::string GetCacheFileFullName(const std::string& file) { return CACHE_PATH() + "/" + file; }
    static std::string GetUpdaterCacheFileFullName(const std::string& file) {
        return UPDATER_CACHE_PATH() + "/" + file;
    }

    /// Whether a bundle may bear this name: it leads to a file inside the store that is none of the store's
    /// own. Names come from manifests and scripts, so ask before writing, opening or deleting by one.
    static bool IsValidBundleName(std::string_view name);

    /// Whether the name is valid and the store holds a file of that name.
    static bool IsBundleInStore(const std::string& name);

    /// Tries each of kBundleOffsets. Null when the file is missing or is no bundle.
    static std::shared_ptr<engine::Bundle> OpenBundleFile(const std::string& path);

    /// Null when the file is missing or is no main manifest.
    static std::shared_ptr<engine::MainManifest> LoadMainManifest();
    static std::shared_ptr<engine::MainManifest> LoadMainManifestByPath(const std::string& full_name);

    /// Never null. A missing file gives empty data, and so does, with an entry in the log, one that cannot be
    /// read, deciphered or parsed, or whose version is none.
    static std::shared_ptr<ResourceManifest> LoadResourcesManifest();
    static std::shared_ptr<ResourceManifest> LoadResourcesManifestByPath(const std::string& fullName);
    static std::shared_ptr<ResourcePackages> LoadResourcePackages();
    static std::shared_ptr<ResourcePackages> LoadResourcePackagesByPath(const std::string& fullName);

    /// Replaces `downloadFiles` by the bundles that became native, followed by those on the device whose
    /// content changed, and `deleteFiles` by the bundles on the device that left the main manifest. Both end
    /// up empty when one of the three pointers is null.
    static void CompareAndCalcDifferenceFiles(std::vector<std::string>& downloadFiles,
                                              std::vector<std::string>& deleteFiles,
                                              const engine::MainManifest* oldManifest,
                                              const engine::MainManifest* newManifest,
                                              const ResourceManifest& oldResourcesManifest,
                                              const ResourceManifest* newResourcesManifest,
                                              CompareMode compareMode);

    /// Appends the native bundles that the store lacks.
    static void CompareAndCalcRecoverFiles(std::vector<std::string>& recoverFiles,
                                           const ResourceManifest* resourceManifest);

    static void SetDictionaryBit(engine::OrderedMap<std::string, int>& dic, const std::string& name,
                                 int bit) {
        dic[name] |= bit;
    }

    /// The folder of the bundles on the server with that base address, ending in "/".
    static std::string CalcAssetBundleDownloadUrl(const std::string& url);

    /// Turns backslashes into slashes.
    static std::string CovertCommonPath(std::string_view path);

    /// The names from the root down to the transform, joined with "/".
    static std::string CalcTransformHierarchyPath(const engine::RectTransform& trans);
};

}  // namespace QXGAME::QXBoard
