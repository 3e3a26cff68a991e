/*
 * Binds the static helpers that load resources, scenes and images. Templates are instantiated for
 * the general type Asset, and wrappers adapt the C++ signatures that Lua cannot express, such as a
 * result returned through a reference.
 */
#include "bindings/OrNothing.h"
#include "bindings/resources/ResourceBindings.h"
#include "platform/toolkit/graphics/RawImage.h"
#include "resources/loading/LoadImageHelper.h"
#include "resources/loading/ResourceManager.h"
#include "resources/loading/SceneLoadManager.h"

namespace bindings {

using namespace engine;
using namespace QXGAME::QXBoard;
using Text = OrNothing<std::string>;

void BindResourceManager(lua::State& state) {
    // Load and LoadAsync take true for an omitted last argument; LoadAssetAtPath and
    // LoadFromResources have no defaults, so scripts pass every argument. The two file loaders
    // accept nil and treat it as an empty name.
    lua::Class<ResourceManager>(state, "QXResourceManager")
        .Constructor<>()
        .Static("Load", &ResourceManager::Load<Asset>)
        .Defaults(true)
        .Static("LoadAsync", &ResourceManager::LoadAsync<Asset>)
        .Defaults(true)
        .Static("LoadAssetAtPath", &ResourceManager::LoadAssetAtPath<Asset>)
        .Static("LoadFromResources", &ResourceManager::LoadFromResources<Asset>)
        .Static("LoadByteFile", NilAsEmpty(&ResourceManager::LoadByteFile))
        .Static("LoadTextFile", NilAsEmpty(&ResourceManager::LoadTextFile))
        .Static("Unload", &ResourceManager::Unload)
        .StaticProperty("CurLoadPattern", &ResourceManager::CurLoadPattern)
        .StaticReadOnly("RESOURCES_DIR", &ResourceManager::RESOURCES_DIR)
        .StaticReadOnly("RESOURCES_PATH", &ResourceManager::RESOURCES_PATH)
        .Constant("RESOURCES_LOCAL_DIR", ResourceManager::RESOURCES_LOCAL_DIR);

    // The interface has no script name and no constructor: a script can read the two patterns from
    // an object it is given, but cannot make one.
    lua::Class<ILoadPattern>(state)
        .ReadOnly("ResourceLoadPattern", &ILoadPattern::ResourceLoadPattern)
        .ReadOnly("SceneLoadPattern", &ILoadPattern::SceneLoadPattern);
}

void BindSceneLoadManager(lua::State& state) {
    // The second argument separates the two forms of LoadSceneAsync: a callback followed by a
    // mode, or the mode alone.
    lua::Class<SceneLoadManager>(state, "QXSceneLoadManager")
        .Constructor<>()
        .Static("LoadSceneAsync",
                [](const std::string& scene, SceneLoadManager::LoadedCallback callback, LoadSceneMode mode) {
                    // C++ fills the request through a reference, which Lua has no counterpart for,
                    // so a local receives it and is returned beside the flag. The request comes
                    // back even when `started` is false, so a script should look at the flag
                    // first.
                    SceneLoadManager::Request request;
                    const bool started = SceneLoadManager::LoadSceneAsync(request, scene, callback, mode);
                    return std::tuple(started, request);
                })
        .Static("LoadSceneAsync",
                [](const std::string& scene, LoadSceneMode mode) {
                    // This form returns the C++ result as it is, one value and not a pair, so the
                    // two forms are not interchangeable for a script that reads results.
                    return SceneLoadManager::LoadSceneAsync(scene, mode);
                })
        .StaticProperty("CurLoadPattern", &SceneLoadManager::CurLoadPattern);
}

void BindLoadImageHelper(lua::State& state) {
    // LoadImage is either given an image and a URL, or a URL and a callback. The URL thus changes
    // position between the forms, and the type of the first argument tells them apart.
    lua::Class<LoadImageHelper>(state, "LoadImageHelper")
        .Constructor<>()
        .Static("LoadImage", [](OrNothing<Ref<RawImage>> image,
                                Text url) { LoadImageHelper::LoadImage(image.value, url.value); })
        .Static("LoadImage", [](Text url, LoadImageMgr::LoadedCallback callback) {
            // The callback is moved because this lambda owns its copy and does not use it again.
            LoadImageHelper::LoadImage(url.value, std::move(callback));
        });
}

}  // namespace bindings
