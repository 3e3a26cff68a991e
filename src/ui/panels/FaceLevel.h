#pragma once

#include <string>

#include "platform/scene/SceneObject.h"
#include "ui/panels/FaceBase.h"

namespace QXGAME::QXBoard {

/// The four layers that panels are shown in, and the dimming masks of the middle two. The scene owns all.
class FaceLevel {
public:
    /// Destroys everything below `root` at once and builds the layers there.
    void InitFaceLevel(engine::RectTransform& root);

    /// Closes the panels that this one displaces, then shows it on top of its layer; unless their callbacks
    /// have lost it meanwhile.
    void MakeFace(FaceBase& face);

    /// Hides a placed panel and moves it to the top of the scene.
    void RemoveFace(engine::Ref<FaceBase> face);

    /// Closes, through their managers and from the top down, the panels that a layer holds when its turn
    /// comes, except the one named `ignore`. A level that does not exist is a RangeError.
    void CloseAll(const std::string& ignore);
    void Close(LevelType type, const std::string& ignore);

    /// Puts the mask directly beneath the topmost dimming panel, or hides it: in the Single layer if that is
    /// the type, else in the Panel layer.
    void FlushDarkLevel(LevelType type);

    /// A hidden black image that fills `parent`.
    static engine::Ref<engine::SceneObject> MakeMask(engine::RectTransform& parent, std::string name,
                                                     float opcity);

private:
    /// Null for a level that does not exist.
    const engine::Ref<engine::SceneObject>* RootOf(LevelType type) const;
    void RefreshMask(LevelType type);

    engine::Ref<engine::SceneObject> normalRoot;
    engine::Ref<engine::SceneObject> singleRoot;
    engine::Ref<engine::SceneObject> panelRoot;
    engine::Ref<engine::SceneObject> loadingRoot;
    engine::Ref<engine::SceneObject> singleMask;
    engine::Ref<engine::SceneObject> panelMask;
};

}  // namespace QXGAME::QXBoard
