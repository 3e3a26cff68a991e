/*
 * Gives Lua the face classes: the manager that makes, displays and closes faces, the types that
 * carry their callbacks, and the level and popup classes with their enumerations. Scripts obtain
 * the manager from the accessor `QXFaceManager`. Most entries go straight to a C++ member, and
 * lambdas stand where an argument has to be unwrapped or tested first.
 */
#include "bindings/panels/PanelBindings.h"

#include "bindings/Bind.h"
#include "bindings/OrNothing.h"
#include "ui/panels/LuaFaceManager.h"

namespace bindings {

using namespace QXGAME::QXBoard;

void BindLuaFaceManagerAccessor(lua::State& state) {
    BindAccessor<LuaFaceManager>(state, "QXFaceManager");
}

void BindLuaFaceManager(lua::State& state) {
    // Defaults belongs to the method bound just before it, so the order of this chain matters:
    // null stands in for the last argument of MakeFace, and the empty string for that of CloseAll.
    // A method inserted between such a pair would take over the default.
    lua::Class<LuaFaceManager>(state, "QXGAME.QXBoard.LuaFaceManager")
        .Method("Init", &LuaFaceManager::Init)
        .Method("Register", &LuaFaceManager::Register)
        .Method("UnRegister", &LuaFaceManager::UnRegister)
        .Method("MakeFace", &LuaFaceManager::MakeFace)
        .Defaults(nullptr)
        .Method("Display",
                [](LuaFaceManager& manager, std::string faceName, lua::Value data) {
                    // Both arguments arrive by value and are moved on, as the lambda has no
                    // further use for them.
                    return manager.Display(std::move(faceName), std::move(data));
                })
        .Method("IsDisplay",
                [](LuaFaceManager& manager, std::optional<std::string> faceName) {
                    // A nil name is answered with false before the manager is asked; the short
                    // circuit also keeps the empty optional from being dereferenced.
                    return faceName && manager.IsDisplay(*faceName);
                })
        .Method("Close", &LuaFaceManager::Close)
        .Method("CloseAll", NilAsEmpty(&LuaFaceManager::CloseAll))
        .Defaults("")
        .Method("LoseFace", lua::Pick<std::string>(&LuaFaceManager::LoseFace))
        .Property("FaceDatas", &LuaFaceManager::FaceDatas)
        .Property("PreloadGO", &LuaFaceManager::PreloadGO)
        .Property("OpenFaces", &LuaFaceManager::OpenFaces);
}

void BindLuaFaceData(lua::State& state) {
    // The seven constructor arguments are two strings, the popup type, the level type and three
    // flags, in that order. The callbacks are not among them: a script assigns them afterwards,
    // and cannot read them back through these properties.
    lua::Class<LuaFaceData>(state, "LuaFaceData")
        .Constructor<std::string, std::string, PopupType, LevelType, bool, bool, bool>()
        .WriteOnly("OnMakeFace", &LuaFaceData::OnMakeFace)
        .WriteOnly("OnLoseFace", &LuaFaceData::OnLoseFace)
        .WriteOnly("OnDisplay", &LuaFaceData::OnDisplay)
        .WriteOnly("OnDismiss", &LuaFaceData::OnDismiss);
}

void BindLuaFaceBase(lua::State& state) {
    // The four `On` names are the same as in LuaFaceData, but here they are methods to call, not
    // slots to assign. No constructor is bound, so a script works with objects it is given.
    lua::Class<LuaFaceBase>(state, "LuaFaceBase")
        .Method("OnMakeFace", &LuaFaceBase::OnMakeFace)
        .Method("OnLoseFace", &LuaFaceBase::OnLoseFace)
        .Method("OnDisplay", &LuaFaceBase::OnDisplay)
        .Method("OnDismiss", &LuaFaceBase::OnDismiss)
        .Method("Close", &LuaFaceBase::Close);
}

void BindFaceLevel(lua::State& state) {
    // RemoveFace passes on the `value` of its wrapper without testing it, so FaceLevel decides
    // what an absent face means.
    lua::Class<FaceLevel>(state, "FaceLevel")
        .Constructor<>()
        .Method("InitFaceLevel", &FaceLevel::InitFaceLevel)
        .Method("MakeFace", &FaceLevel::MakeFace)
        .Method("RemoveFace",
                [](FaceLevel& level, OrNothing<engine::Ref<FaceBase>> face) { level.RemoveFace(face.value); })
        .Method("CloseAll", NilAsEmpty(&FaceLevel::CloseAll))
        .Defaults("");
}

void BindLevelType(lua::State& state) {
    using enum LevelType;
    // The strings are what scripts write, so renaming an enumerator in C++ does not disturb them
    // as long as its string stays. Keeping `using enum` inside the function stops short names such
    // as Single from spreading through the namespace.
    lua::Enum<LevelType>(state, "LevelType",
                         {{"Normal", Normal}, {"Single", Single}, {"Panel", Panel}, {"Loading", Loading}});
}

void BindFacePopup(lua::State& state) {
    // A script may leave out the last argument of MakeFace, which is then null.
    lua::Class<FacePopup>(state, "FacePopup")
        .Constructor<>()
        .Method("MakeFace", &FacePopup::MakeFace)
        .Defaults(nullptr);
}

void BindPopupType(lua::State& state) {
    using enum PopupType;
    lua::Enum<PopupType>(state, "PopupType",
                         {{"None", None},
                          {"MinToMax", MinToMax},
                          {"MaxToMin", MaxToMin},
                          {"LeftToRight", LeftToRight},
                          {"RightToLeft", RightToLeft},
                          {"TopToBottom", TopToBottom},
                          {"BottomToTop", BottomToTop}});
}

}  // namespace bindings
