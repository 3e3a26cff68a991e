/*
 * Exposes the asset bundle manager to Lua: launching it, reading its state, loading and unloading,
 * and looking up names of bundles, assets and scenes. Scripts obtain it from the accessor
 * `QXAssetBundleManager`. The classes for load requests are registered together with the manager,
 * so that scripts can follow a load and read its result.
 */
#include "bindings/OrNothing.h"
#include "bindings/resources/ResourceBindings.h"
#include "platform/assets/MainManifest.h"
#include "resources/loading/LoadRequests.h"
#include "resources/store/PreprocessInformation.h"
#include "resources/store/ResourceManifest.h"
#include "resources/store/ResourcePackages.h"

namespace bindings {
namespace {

using Manager = QXGAME::QXBoard::AssetBundleManager;

void BindRequests(lua::State& state) {
    using AssetRequest = Manager::AssetLoadRequest;
    // Neither request class gets a script name or a constructor, so a script cannot create one and
    // meets them only as values that C++ hands out. Every property is read-only, which leaves the
    // progress of a load to the manager's side.
    lua::Class<AssetRequest>(state)
        .ReadOnly("IsDone", &AssetRequest::IsDone)
        .ReadOnly("Progress", &AssetRequest::Progress)
        .ReadOnly("Asset", &AssetRequest::Asset)
        .ReadOnly("AllAssets", &AssetRequest::AllAssets)
        .ReadOnly("AssetName", &AssetRequest::AssetName)
        .ReadOnly("OrignalAssetName", &AssetRequest::OrignalAssetName)
        .ReadOnly("AssetBundleName", &AssetRequest::AssetBundleName);

    // A scene request reports progress and completion but carries no asset.
    lua::Class<Manager::SceneLoadRequest>(state)
        .ReadOnly("IsDone", &Manager::SceneLoadRequest::IsDone)
        .ReadOnly("Progress", &Manager::SceneLoadRequest::Progress);
}

}  // namespace

void BindAssetBundleManagerAccessor(lua::State& state) {
    BindAccessor<Manager>(state, "QXAssetBundleManager");
}

void BindAssetBundleManager(lua::State& state) {
    // Each Defaults fills the last argument of the method right before it: null for Launch,
    // Relaunch and Error, true for the three loads. A load called without its last flag thus runs
    // as if true had been passed. LoadAsset is a template, and as Lua cannot name a type argument,
    // scripts get the instantiation for the general type Asset. Version is the one property here
    // that a script can assign.
    lua::Class<Manager>(state, "QXGAME.QXBoard.AssetBundleManager")
        .Static("CompareVersion", &Manager::CompareVersion)
        .StaticReadOnly("IsSupport", &Manager::IsSupport)
        .Property("Version", &Manager::Version)
        .ReadOnly("CurErrorCode", &Manager::CurErrorCode)
        .ReadOnly("IsFailed", &Manager::IsFailed)
        .ReadOnly("IsReady", &Manager::IsReady)
        .ReadOnly("MainManifest", &Manager::MainManifest)
        .ReadOnly("ResManifest", &Manager::ResManifest)
        .ReadOnly("ResPackages", &Manager::ResPackages)
        .ReadOnly("preprocessInformation", &Manager::preprocessInformation)
        .Method("Launch", &Manager::Launch)
        .Defaults(nullptr)
        .Method("Relaunch", &Manager::Relaunch)
        .Defaults(nullptr)
        .Method("Error", NilAsEmpty(&Manager::Error))
        .Defaults(nullptr)
        .Method("GetCurrentResVersion", &Manager::GetCurrentResVersion)

        .Method("LoadAsset", &Manager::LoadAsset<engine::Asset>)
        .Defaults(true)
        .Method("LoadAssetAsync", &Manager::LoadAssetAsync)
        .Defaults(true)
        .Method("LoadSceneAsync", &Manager::LoadSceneAsync)
        .Defaults(true)
        .Method("UnloadAsset", &Manager::UnloadAsset)
        .Method("UnloadScene", &Manager::UnloadScene)
        .Method("UnloadAssetBundle", &Manager::UnloadAssetBundle)
        .Method("UnloadAssetBundleCache", &Manager::UnloadAssetBundleCache)
        .Method("UnloadAllAssetBundle", &Manager::UnloadAllAssetBundle)

        .Method("FindAllAssetBundleFilesNameByPackage", &Manager::FindAllAssetBundleFilesNameByPackage)
        .Method("FindAllAssetBundleNameByAsset", &Manager::FindAllAssetBundleNameByAsset)
        .Method("FindAssetBundleNameByScene", &Manager::FindAssetBundleNameByScene)
        .Method("IsAssetExist", &Manager::IsAssetExist)
        .Method("IsSceneExist", &Manager::IsSceneExist)
        // A bundle's name often comes from a look-up that found nothing, so these take nil.
        .Method("FindAllAssetNames", NilAsEmpty(&Manager::FindAllAssetNames))
        .Method("IsExist", NilAsEmpty(&Manager::IsExist))
        .Method("HasDependencies", NilAsEmpty(&Manager::HasDependencies))
        .Method("GetAllDependencies", [](Manager& self, std::optional<std::string> bundle) {
            // With a nil bundle the manager is not called and the script gets no value back,
            // whereas the three entries above pass nil on as an empty name. A script can therefore
            // hand over the result of a failed look-up without testing it first.
            return bundle ? self.GetAllDependencies(*bundle) : std::nullopt;
        });
    // The request classes have no binder in the header, so this call is the only way they reach
    // Lua.
    BindRequests(state);
}

}  // namespace bindings
