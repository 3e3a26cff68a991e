#include "bindings/Bind.h"
#include "bindings/engine/EngineBindings.h"
#include "platform/assets/FileAssets.h"
#include "platform/assets/MainManifest.h"
#include "platform/assets/Material.h"
#include "platform/assets/SceneLoading.h"
#include "platform/assets/Sprite.h"
#include "platform/assets/Template.h"

namespace bindings {

using namespace engine;

void BindAssets(lua::State& state) {
    lua::Class<Asset>(state, "Engine.Asset").ReadOnly("name", &Asset::Name);
    lua::Class<Template>(state, "Engine.Template");
    lua::Class<Font>(state, "Engine.Font");
    lua::Class<AudioClip>(state, "Engine.AudioClip");
    lua::Class<VideoClip>(state, "Engine.VideoClip");
    lua::Class<RenderTexture>(state, "Engine.RenderTexture");
    lua::Class<Shader>(state, "Engine.Shader").Static("Find", &Shader::Find);

    lua::Class<TextAsset>(state, "Engine.TextAsset")
        .ReadOnly("text", &TextAsset::Text)
        .ReadOnly("bytes", [](const TextAsset& asset) { return asset.Data(); });

    lua::Class<Texture>(state, "Engine.Texture")
        .ReadOnly("width", &Texture::Width)
        .ReadOnly("height", &Texture::Height);

    lua::Class<Sprite>(state, "Engine.Sprite")
        .Constructor<std::shared_ptr<Texture>>()
        .Constructor<std::string, std::shared_ptr<Texture>, Rect>()
        .ReadOnly("texture", &Sprite::GetTexture)
        .ReadOnly("rect", &Sprite::Area);

    lua::Class<SpriteAtlas>(state, "Engine.SpriteAtlas")
        .ReadOnly("sprites", &SpriteAtlas::Sprites)
        .Method("GetSprite", &SpriteAtlas::GetSprite);

    lua::Class<Material>(state, "Engine.Material")
        .Constructor<std::string, std::shared_ptr<Shader>>()
        .ReadOnly("shader", &Material::GetShader)
        .Method("Copy", &Material::Copy)
        .Method("GetFloat", &Material::GetFloat)
        .Method("GetVector", &Material::GetVector)
        .Method("GetColor", &Material::GetColor)
        .Method("SetFloat", &Material::SetFloat)
        .Method("SetVector", &Material::SetVector)
        .Method("SetColor", &Material::SetColor);

    lua::Class<MainManifest>(state, "Engine.MainManifest")
        .Method("AllBundles", &MainManifest::AllBundles)
        .Method("AllDependencies", &MainManifest::AllDependencies)
        .Method("Hash", &MainManifest::Hash);

    lua::Enum<LoadSceneMode>(state, "Engine.LoadSceneMode",
                             {{"Single", LoadSceneMode::Single}, {"Additive", LoadSceneMode::Additive}});
}

}  // namespace bindings
