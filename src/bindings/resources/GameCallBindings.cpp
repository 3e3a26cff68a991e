/*
 * Binds the static helpers of QXGameCall to Lua, which lets scripts load an asset of a definite
 * type without naming a C++ template argument.
 */
#include "bindings/Bind.h"
#include "bindings/resources/QXGameCall.h"
#include "bindings/resources/ResourceBindings.h"

namespace bindings {

using QXGAME::QXBoard::QXGameCall;

void BindQXGameCall(lua::State& state) {
    using Text = const std::string&;
    // LoadSprite is overloaded, so a lambda fixes each form: one argument loads a sprite asset,
    // two look up a sprite in an atlas. The defaults are supplied here because the C++ functions
    // declare none: the flag of LoadAudioClip becomes true, and the callback of LoadSceneAsync
    // null.
    lua::Class<QXGameCall>(state, "QXGameCall")
        .Constructor<>()
        .Static("GetFaceManager", &QXGameCall::GetFaceManager)
        .Static("GetSMManager", &QXGameCall::GetSMManager)
        .Static("LoadAudioClip", &QXGameCall::LoadAudioClip)
        .Defaults(true)
        .Static("LoadFont", &QXGameCall::LoadFont)
        .Static("LoadPrefab", &QXGameCall::LoadPrefab)
        .Static("LoadRenderTexture", &QXGameCall::LoadRenderTexture)
        .Static("LoadSceneAsync", &QXGameCall::LoadSceneAsync)
        .Defaults(nullptr)
        .Static("LoadSprite", [](Text asset) { return QXGameCall::LoadSprite(asset); })
        .Static("LoadSprite", [](Text atlas, Text sprite) { return QXGameCall::LoadSprite(atlas, sprite); })
        .Static("LoadSpriteAtlas", &QXGameCall::LoadSpriteAtlas)
        .Static("LoadTextAsset", &QXGameCall::LoadTextAsset)
        .Static("LoadTexture2D", &QXGameCall::LoadTexture2D)
        .Static("LoadVideoClip", &QXGameCall::LoadVideoClip)
        .Static("LoadVideoClipAsync", &QXGameCall::LoadVideoClipAsync);
}

}  // namespace bindings
