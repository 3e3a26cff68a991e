// Which bundle files differ between two versions of the store.

#include "platform/assets/MainManifest.h"
#include "platform/base/Files.h"
#include "resources/store/AssetBundleCommon.h"
#include "resources/store/ResourceManifest.h"

namespace QXGAME::QXBoard {
namespace {

constexpr int kInOld = 1;
constexpr int kInNew = 2;
constexpr int kNativeInOld = 4;
constexpr int kNativeInNew = 8;

}  // namespace

void AssetBundleCommon::CompareAndCalcDifferenceFiles(std::vector<std::string>& downloadFiles,
                                                      std::vector<std::string>& deleteFiles,
                                                      const engine::MainManifest* oldManifest,
                                                      const engine::MainManifest* newManifest,
                                                      const ResourceManifest& oldResourcesManifest,
                                                      const ResourceManifest* newResourcesManifest,
                                                      CompareMode compareMode) {
    downloadFiles.clear();
    deleteFiles.clear();
    if (!oldManifest || !newManifest || !newResourcesManifest)
        return;

    engine::OrderedMap<std::string, int> flags;
    const auto mark = [&](const std::vector<std::string>& names, int bit) {
        for (const std::string& name : names)
            SetDictionaryBit(flags, name, bit);
    };
    mark(oldManifest->AllBundles(), kInOld);
    mark(newManifest->AllBundles(), kInNew);
    if (engine::FileExists(GetFileFullName(RESOURCES_MANIFEST_FILE_NAME)))
        mark(oldResourcesManifest.NativeBundles(), kNativeInOld);
    mark(newResourcesManifest->NativeBundles(), kNativeInNew);

    std::vector<std::string> changed;
    for (const auto& [name, bits] : flags) {
        if ((bits & kNativeInNew) && !(bits & kNativeInOld)) {
            downloadFiles.push_back(name);
        } else if ((bits & kInOld) && (bits & kInNew)) {
            const bool compared = compareMode == CompareMode::All || (bits & kNativeInNew);
            if (compared && IsBundleInStore(name) && oldManifest->Hash(name) != newManifest->Hash(name))
                changed.push_back(name);
        } else if ((bits & kInOld) && IsBundleInStore(name)) {
            deleteFiles.push_back(name);
        }
    }
    downloadFiles.insert(downloadFiles.end(), changed.begin(), changed.end());
}

void AssetBundleCommon::CompareAndCalcRecoverFiles(std::vector<std::string>& recoverFiles,
                                                   const ResourceManifest* resourceManifest) {
    if (!resourceManifest)
        return;
    for (const std::string& name : resourceManifest->NativeBundles()) {
        if (!IsBundleInStore(name))
            recoverFiles.push_back(name);
    }
}

}  // namespace QXGAME::QXBoard
