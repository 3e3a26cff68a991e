#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/assets/AssetList.h"
#include "platform/base/Bytes.h"
#include "platform/base/Callback.h"
#include "resources/loading/LoadPattern.h"
#include "resources/store/AssetBundleManager.h"

namespace QXGAME::QXBoard {

/// Loads an asset by its project path: from the device store, from the built-in resource folder, or from one
/// and then the other, as the load pattern says. What is not found, or is no T, is null. Main thread only.
class ResourceManager {
public:
    static constexpr char RESOURCES_LOCAL_DIR[] = "Assets/GameRes/";
    static std::string RESOURCES_DIR();
    static std::string RESOURCES_PATH();

    /// While it is null, loads throw NullReferenceError.
    static std::shared_ptr<ILoadPattern> CurLoadPattern;

    /// With the flag set there is nothing to give back; without it, the bundles stay open until Unload.
    template <class T = engine::Asset>
    static std::shared_ptr<T> Load(const std::string& asset, bool allowUnloadAssetBundle = true) {
        if (UsesBundles(Pattern())) {
            if (auto found = AssetBundleManager::Instance()->LoadAsset<T>(asset, allowUnloadAssetBundle))
                return found;
        }
        return UsesBuiltInContent(Pattern()) ? LoadFromResources<T>(asset) : nullptr;
    }

    /// Calls back once for each place: at once with what the built-in folder has, null included, and in a
    /// later frame with the store's asset, if a bundle holds it. So the default pattern calls back twice.
    template <class T = engine::Asset>
    static void LoadAsync(const std::string& asset, engine::Callback<void(std::shared_ptr<T>)> callback,
                          bool allowUnloadAssetBundle = true) {
        if (UsesBundles(Pattern())) {
            LoadFromStoreAsync(asset, allowUnloadAssetBundle,
                               [callback](std::shared_ptr<engine::Asset> main) {
                                   if (callback)
                                       callback(std::dynamic_pointer_cast<T>(main));
                               });
        }
        if (UsesBuiltInContent(Pattern()))
            callback(LoadFromResources<T>(asset));
    }

    /// The built-in folder mirrors the tree below RESOURCES_LOCAL_DIR, without the extensions.
    template <class T = engine::Asset>
    static std::shared_ptr<T> LoadFromResources(const std::string& asset) {
        return engine::FirstOf<T>(LoadAllFromResources(asset));
    }

    /// Always null: a running application has no project folder.
    template <class T = engine::Asset>
    static std::shared_ptr<T> LoadAssetAtPath(const std::string&) {
        return nullptr;
    }

    static void Unload(const std::string& asset);

    /// A whole file by its path. Nothing when it is missing, or unreadable, which is logged.
    static std::optional<std::string> LoadTextFile(const std::string& fileName);
    static std::optional<engine::Bytes> LoadByteFile(const std::string& fileName);

private:
    static LoadPattern Pattern() { return engine::Require(CurLoadPattern).ResourceLoadPattern(); }
    static engine::AssetList LoadAllFromResources(const std::string& asset);
    static void LoadFromStoreAsync(const std::string& asset, bool allowUnloadAssetBundle,
                                   engine::Callback<void(std::shared_ptr<engine::Asset>)> loaded);
};

}  // namespace QXGAME::QXBoard
