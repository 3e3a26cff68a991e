/*
 * Starts a scene load from the store or, failing that, from the built-in scenes, and gives both
 * the same kind of request. A coroutine waits for the request and then, for a packaged scene,
 * reads its settings from the store and places the listed templates before it calls back. Two
 * patterns are at work: the scene comes by the one held here, its templates by that of
 * ResourceManager.
 */
#include "resources/loading/SceneLoadManager.h"

#include "core/CoroutineMaker.h"
#include "platform/assets/FileAssets.h"
#include "platform/assets/Template.h"
#include "platform/base/Errors.h"
#include "platform/base/Log.h"
#include "resources/loading/ResourceManager.h"
#include "resources/loading/SceneSetting.h"
#include "resources/store/ResourceManifest.h"

namespace QXGAME::QXBoard {

using namespace engine;

namespace {

void Place(const SceneSettingData::SceneObject& entry) {
    const auto asset = ResourceManager::Load<Template>(entry.AssetName, true);
    // Thrown for GenerateSceneObject to log, so that only this entry is lost.
    if (!asset)
        throw Error("the scene's settings name the template \"" + entry.AssetName +
                    "\", which does not load");
    // Looked up before the template is instantiated, so the new object cannot be found as its own
    // parent. A parent that is itself in the list has to stand before its children. A name that is
    // not found leaves the object at the top.
    const Ref<SceneObject> parent = entry.ParentName.empty() ? nullptr : World::Find(entry.ParentName);
    RectTransform& placed = Instantiate(PrototypeOf(asset))->Transform();
    if (parent)
        placed.SetParent(parent->Transform());
    // Set once the parent is in place: position and rotation are world values, the scale is
    // relative to the parent.
    placed.SetPosition(entry.Position.ToEngine());
    placed.SetLocalScale(entry.Scale.ToEngine());
    placed.SetRotation(entry.Rotation.ToEngine());
}

}  // namespace

std::shared_ptr<ILoadPattern> SceneLoadManager::CurLoadPattern = std::make_shared<DefaultLoadPattern>();

bool SceneLoadManager::LoadSceneAsync(Request& req, const std::string& sceneName, LoadedCallback callback,
                                      LoadSceneMode mode) {
    const LoadPattern pattern = Require(CurLoadPattern).SceneLoadPattern();
    req = UsesBundles(pattern) ? AssetBundleManager::Instance()->LoadSceneAsync(sceneName, mode, true)
                               : nullptr;
    // Noted before the fallback, after which `req` no longer tells where the scene came from. A
    // built-in scene gets no objects from settings.
    const bool packaged = req != nullptr;
    if (!packaged && UsesBuiltInContent(pattern) && IsBuiltInScene(sceneName)) {
        if (const auto operation = engine::LoadSceneAsync(sceneName, mode))
            req = std::make_shared<AssetBundleManager::SceneLoadRequest>(operation);
    }
    if (!req)
        return false;

    // The coroutine holds its own copy of the request, since `req` refers to the caller's
    // variable, which may be gone by a later frame.
    CoroutineMaker::Make(WaitUntilDoneOrStopped(req), [request = req, packaged, sceneName, callback] {
        // The wait also ends for a request that was stopped or failed.
        if (!request->IsLoaded())
            return;
        if (packaged)
            GenerateSceneObject(sceneName);
        if (callback)
            callback(sceneName);
    });
    return true;
}

bool SceneLoadManager::LoadSceneAsync(const std::string& sceneName, LoadedCallback callback,
                                      LoadSceneMode mode) {
    // Dropping this request does not end the load, because the coroutine keeps a copy.
    Request unused;
    return LoadSceneAsync(unused, sceneName, std::move(callback), mode);
}

SceneLoadManager::Request SceneLoadManager::LoadSceneAsync(const std::string& sceneName, LoadSceneMode mode) {
    Request request;
    LoadSceneAsync(request, sceneName, nullptr, mode);
    return request;
}

void SceneLoadManager::GenerateSceneObject(const std::string& sceneName) {
    const Ref<AssetBundleManager> store = AssetBundleManager::Instance();
    // FindScene's result is dereferenced below without a check, so the scene must be known first.
    if (!store->IsSceneExist(sceneName))
        return;
    const std::string settingsPath = store->ResManifest()->FindScene(sceneName)->SceneConfigPath;
    const auto text = settingsPath.empty() ? nullptr : store->LoadAsset<TextAsset>(settingsPath, true);
    SceneSetting setting;
    if (!text || !setting.LoadFromString(text->Text()))
        return;
    // Each entry has its own error handling: if the second of three fails, the third is still
    // placed.
    for (const SceneSettingData::SceneObject& entry : setting.Data.SceneObjects)
        RunLoggingErrors([&] { Place(entry); });
}

}  // namespace QXGAME::QXBoard
