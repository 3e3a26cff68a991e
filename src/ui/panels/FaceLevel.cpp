/*
 * Keeps shown panels as children of four layer objects, with the scene hierarchy as the only
 * record: a panel with a parent is placed, and a later sibling lies on top. MakeFace closes what a
 * panel displaces and places it; RemoveFace detaches it; both then move the mask. Closing goes
 * through each panel's own Close, whose manager calls back into RemoveFace. InitFaceLevel has to
 * run before the rest.
 */
#include "ui/panels/FaceLevel.h"

#include <fmt/core.h>

#include "platform/scene/World.h"
#include "platform/toolkit/canvas/Canvas.h"
#include "platform/toolkit/events/GraphicRaycaster.h"
#include "platform/toolkit/graphics/Image.h"
#include "ui/adaptation/PanelAdapter.h"

namespace QXGAME::QXBoard {

using namespace engine;

namespace {

constexpr float kMaskOpacity = 0.8f;

Ref<SceneObject> MakeFillingChild(RectTransform& parent, std::string name) {
    const Ref<SceneObject> child = World::Create(std::move(name), parent);
    child->Transform().SetAnchorMin({0, 0});
    child->Transform().SetAnchorMax({1, 1});
    return child;
}

template <class... Components>
Ref<SceneObject> MakeLayer(RectTransform& root, std::string name) {
    const Ref<SceneObject> layer = MakeFillingChild(root, std::move(name));
    layer->AddComponent<PanelAdapter>();
    (layer->AddComponent<Components>(), ...);
    return layer;
}

// A snapshot, because closing a panel detaches it and would shift the children during the walk.
// The mask carries no FaceBase and so is left out.
std::vector<Ref<FaceBase>> PanelsFromTheTop(const SceneObject& layer) {
    std::vector<Ref<FaceBase>> panels;
    for (int i = layer.Transform().ChildCount() - 1; i >= 0; --i) {
        if (const auto panel = layer.Transform().GetChild(i).Owner().GetComponent<FaceBase>())
            panels.push_back(panel);
    }
    return panels;
}

}  // namespace

void FaceLevel::InitFaceLevel(RectTransform& root) {
    // Walks a copy of the list, as each destruction changes the original.
    for (const RectTransform* child : std::vector(root.Children()))
        World::DestroyImmediate(child->Owner());
    if (normalRoot && normalRoot->Transform().Parent() == root)
        return;  // The lose step of a panel has built them anew already.

    // Siblings stack in the order they are made, so this order puts Normal at the bottom and
    // Loading on top.
    normalRoot = MakeLayer(root, "NormalRoot");
    singleRoot = MakeLayer<Canvas, GraphicRaycaster>(root, "SingleRoot");
    panelRoot = MakeLayer<Canvas, GraphicRaycaster>(root, "PanelRoot");
    loadingRoot = MakeLayer<Canvas, GraphicRaycaster>(root, "LoadingRoot");
    singleMask = MakeMask(singleRoot->Transform(), "SingleMask", kMaskOpacity);
    panelMask = MakeMask(panelRoot->Transform(), "PanelMask", kMaskOpacity);
}

Ref<SceneObject> FaceLevel::MakeMask(RectTransform& parent, std::string name, float opcity) {
    const Ref<SceneObject> mask = MakeFillingChild(parent, std::move(name));
    mask->AddComponent<Image>()->SetColor({0, 0, 0, opcity});
    mask->SetActive(false);
    return mask;
}

void FaceLevel::MakeFace(FaceBase& face) {
    // Others are closed before this panel is placed, so it is not among them. Panel and Loading
    // displace nothing.
    const LevelType level = face.Description().LevelType;
    if (level == LevelType::Normal)
        CloseAll("");
    else if (level == LevelType::Single)
        Close(level, "");
    if (face.IsLost())
        return;

    RectTransform& transform = face.Transform();
    if (const auto* root = RootOf(level)) {
        transform.SetParent((*root)->Transform(), false);
        // The last index is the top: beside a mask and one panel, the new panel becomes the third
        // child and gets index 2.
        transform.SetSiblingIndex((*root)->Transform().ChildCount() - 1);
    }
    face.Owner().SetActive(true);
    transform.SetLocalPosition(Vec3(0));
    transform.SetLocalScale(Vec3(1));
    // Comes after the placing, since the mask's position is worked out from the children.
    RefreshMask(level);
}

void FaceLevel::RemoveFace(Ref<FaceBase> face) {
    // Without a parent the panel is already out of its layer, so a repeated call changes nothing.
    if (!face || !face->Transform().Parent())
        return;
    const LevelType level = face->Description().LevelType;
    SceneObject& panel = face->Owner();
    panel.SetActive(false);
    // Having no parent is what marks a panel as not shown, and the manager's Show relies on it. It
    // must happen before the refresh, or the mask could settle beneath the panel that is leaving.
    panel.Transform().SetParent(nullptr, false);
    RefreshMask(level);
}

void FaceLevel::CloseAll(const std::string& ignore) {
    for (const LevelType level : {LevelType::Normal, LevelType::Single, LevelType::Panel, LevelType::Loading})
        Close(level, ignore);
}

void FaceLevel::Close(LevelType type, const std::string& ignore) {
    const auto* root = RootOf(type);
    if (!root)
        throw RangeError(fmt::format("there is no level {}", static_cast<int>(type)));
    for (const Ref<FaceBase>& panel : PanelsFromTheTop(**root)) {
        // An earlier panel's callback may have closed this one already.
        if (panel && panel->Transform().Parent() && panel->Description().FaceName != ignore)
            panel->Close();
    }
}

void FaceLevel::FlushDarkLevel(LevelType type) {
    const bool single = type == LevelType::Single;
    SceneObject& mask = *(single ? singleMask : panelMask);
    for (const Ref<FaceBase>& panel : PanelsFromTheTop(*(single ? singleRoot : panelRoot))) {
        if (!panel->Description().IsDarkRect)
            continue;
        // Taking the mask out from beneath the panel moves the panel down by one.
        const int index = panel->Transform().SiblingIndex();
        // With children A, mask, B and a dimming B at 2, the mask goes to 1 and stays just beneath
        // B. With A, B, mask and a dimming B at 1, the mask goes to 1 and pushes B up to 2.
        mask.Transform().SetSiblingIndex(mask.Transform().SiblingIndex() < index ? index - 1 : index);
        mask.SetActive(true);
        return;
    }
    mask.SetActive(false);
}

const Ref<SceneObject>* FaceLevel::RootOf(LevelType type) const {
    // Indexed by the value of LevelType, so the order here must follow the enum. A negative value
    // turns into a huge index and gives null.
    const Ref<SceneObject>* const roots[] = {&normalRoot, &singleRoot, &panelRoot, &loadingRoot};
    const auto index = static_cast<std::size_t>(type);
    return index < std::size(roots) ? roots[index] : nullptr;
}

void FaceLevel::RefreshMask(LevelType type) {
    // The other layers have no mask, and FlushDarkLevel would take them for the Panel layer.
    if (type == LevelType::Single || type == LevelType::Panel)
        FlushDarkLevel(type);
}

}  // namespace QXGAME::QXBoard
