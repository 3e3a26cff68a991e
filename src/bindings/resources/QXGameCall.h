/*
 * Wraps ResourceManager and SceneLoadManager in static functions whose asset type or load mode is
 * already fixed. The class holds no state: names go straight to the managers, and results come
 * back as the managers return them. The atlas form of LoadSprite is the one load that works in two
 * steps, first the atlas and then the sprite within it.
 */
#pragma once

#include <memory>
#include <string>

#include "core/states/StateMachineManager.h"
#include "platform/assets/FileAssets.h"
#include "platform/assets/Sprite.h"
#include "platform/assets/Template.h"
#include "resources/loading/ResourceManager.h"
#include "resources/loading/SceneLoadManager.h"
#include "ui/panels/FaceManager.h"

namespace QXGAME::QXBoard {

/// What scripts cannot spell themselves: ResourceManager's loads for one type of asset each, and two managers
/// that have no accessor. Only LoadAudioClip can leave bundles open.
class QXGameCall {
public:
    static engine::Ref<FaceManager> GetFaceManager() { return FaceManager::Instance(); }
    static engine::Ref<StateMachineManager> GetSMManager() { return StateMachineManager::Instance(); }

    // Only the name is passed, here and in the other loads with one parameter, so anything else
    // that Load accepts keeps its C++ default.
    static auto LoadPrefab(const std::string& asset) {
        return ResourceManager::Load<engine::Template>(asset);
    }
    // The type loaded is engine::Texture, although the function name says Texture2D.
    static auto LoadTexture2D(const std::string& asset) {
        return ResourceManager::Load<engine::Texture>(asset);
    }
    static auto LoadTextAsset(const std::string& asset) {
        return ResourceManager::Load<engine::TextAsset>(asset);
    }
    static auto LoadFont(const std::string& asset) { return ResourceManager::Load<engine::Font>(asset); }
    static auto LoadVideoClip(const std::string& asset) {
        return ResourceManager::Load<engine::VideoClip>(asset);
    }
    static auto LoadSprite(const std::string& asset) { return ResourceManager::Load<engine::Sprite>(asset); }

    static auto LoadRenderTexture(const std::string& asset) {
        return ResourceManager::Load<engine::RenderTexture>(asset);
    }

    // This must stay above the LoadSprite that calls it: the return type is `auto`, and C++ cannot
    // use such a function before its body has been seen.
    static auto LoadSpriteAtlas(const std::string& asset) {
        return ResourceManager::Load<engine::SpriteAtlas>(asset);
    }

    static auto LoadSprite(const std::string& atlasasset, const std::string& spritename) {
        const auto atlas = LoadSpriteAtlas(atlasasset);
        // An atlas that did not load gives a null sprite, so callers see one kind of failure
        // whether the atlas or the sprite is absent, provided GetSprite returns null for an
        // unknown name.
        return atlas ? atlas->GetSprite(spritename) : nullptr;
    }

    // `unload` has no default here, so C++ callers must choose, while the Lua binding supplies
    // true when a script leaves it out.
    static auto LoadAudioClip(const std::string& asset, bool unload) {
        return ResourceManager::Load<engine::AudioClip>(asset, unload);
    }

    static void LoadVideoClipAsync(const std::string& asset,
                                   engine::Callback<void(std::shared_ptr<engine::VideoClip>)> callback) {
        // No asset type is written in this call; VideoClip appears only in the type of the
        // callback, so changing that parameter changes what is requested.
        ResourceManager::LoadAsync(asset, std::move(callback));
    }

    /// The scene replaces all others.
    static void LoadSceneAsync(const std::string& sceneName, SceneLoadManager::LoadedCallback callback) {
        // The mode is fixed, so a script that wants another one calls LoadSceneAsync of
        // `QXSceneLoadManager`, which takes the mode as an argument.
        SceneLoadManager::LoadSceneAsync(sceneName, std::move(callback), engine::LoadSceneMode::Single);
    }
};

}  // namespace QXGAME::QXBoard
