/*
 * Takes panels from a registered description to a shown instance and back. Display finds or makes
 * the panel and hands Show to its Preload; Show places it in a layer, starts its opening motion
 * and runs its display step. Close detaches it, runs the dismiss step and, for an IsLose panel,
 * destroys it. Tables keyed by name hold the descriptions, the instances made ahead, the panels
 * still waking and the open ones. A panel's steps may call back into the manager, so the code
 * checks its state again after them. Init comes first.
 */
#include "ui/panels/FaceManagerBase.h"

#include "platform/assets/Template.h"
#include "platform/scene/World.h"
#include "resources/loading/ResourceManager.h"
#include "ui/adaptation/CanvasAdapter.h"

namespace QXGAME::QXBoard {

using namespace engine;

namespace {

template <class T>
T& AfterInit(std::optional<T>& member) {
    if (!member)
        throw NullReferenceError("the panel manager needs its Init first");
    return *member;
}

Ref<SceneObject> InstantiateTemplate(const FaceData& description) {
    const auto loaded = ResourceManager::Load<Template>(description.PrefabPath, true);
    if (!loaded)
        throw ArgumentError("the template \"" + description.PrefabPath + "\" does not load");
    return Instantiate(PrototypeOf(loaded));
}

}  // namespace

void FaceManagerBase::Init() {
    // The tables are filled in before InitFaceLevel, which destroys old panels whose lose step may
    // call the manager.
    FaceDatas.emplace();
    PreloadGO.emplace();
    OpenFaces.emplace();
    facePopup.emplace();
    faceLevel = FaceLevel();

    const Ref<SceneObject> root = World::Find("FaceRoot");
    if (!root)
        throw NullReferenceError("there is no active object \"FaceRoot\"");
    root->AddComponent<CanvasAdapter>();
    faceLevel->InitFaceLevel(root->Transform());
}

bool FaceManagerBase::Register(std::shared_ptr<FaceData> data) {
    const std::string& faceName = Require(data).FaceName;
    // The first registration of a name stands; a duplicate is logged and changes nothing.
    const bool added = AfterInit(FaceDatas).try_emplace(faceName, data).second;
    if (!added)
        LogStep(LogLevel::Error, "Face name " + faceName + "is exist...");
    return added;
}

bool FaceManagerBase::UnRegister(const std::string& faceName) {
    const bool removed = AfterInit(FaceDatas).erase(faceName) > 0;
    if (!removed)
        LogStep(LogLevel::Error, "Face name " + faceName + "is not exist...");
    return removed;
}

void FaceManagerBase::MakeFace(std::string faceName, Callback<void(Ref<SceneObject>)> callback) {
    if (FindOpen(faceName) || beingMade_.contains(faceName))
        return;
    const auto description = DescriptionOf(faceName);
    if (!description)
        return;
    const Ref<SceneObject> instance = InstantiateTemplate(*description);
    // The instance waits here, without its panel component, until Make takes it out. An entry
    // whose instance is gone is filled anew, while a live one is kept.
    if (auto& stored = AfterInit(PreloadGO)[faceName]; !stored)
        stored = instance;
    if (callback)
        callback(instance);
}

Ref<FaceBase> FaceManagerBase::Display(std::string faceName, std::any data) {
    const auto description = DescriptionOf(faceName);
    if (!description)
        return nullptr;
    // Set before the panel is made, so that its OnMakeFace can already read the data.
    description->Data = std::move(data);

    // Finds something when a panel displays itself from its own OnMakeFace. Moving it to the open
    // ones now lets FindOpen return it, instead of a second instance being made.
    if (const auto early = beingMade_.extract(faceName))
        AfterInit(OpenFaces)[faceName] = early.mapped();
    Ref<FaceBase> face = FindOpen(faceName);
    if (!face)
        face = Make(faceName, description);
    if (face && !face->IsLost())
        face->Preload([manager = Ref<FaceManagerBase>(this), face] { manager->Show(face); });
    return face;
}

bool FaceManagerBase::IsDisplay(const std::string& faceName) const {
    // Before Init the answer is false, not an exception.
    if (!OpenFaces || !OpenFaces->contains(faceName))
        return false;
    const Ref<FaceBase> face = OpenFaces->at(faceName);
    return face && face->Owner().IsActive();
}

void FaceManagerBase::Close(std::string faceName) {
    FaceBase* const face = FindOpen(faceName).Get();
    if (!face)
        return;
    LogStep(LogLevel::Info, "Dismiss face" + face->Description().ClassName);
    // Detached before the dismiss step, so that a Display from inside that step finds no parent
    // and opens the panel afresh.
    AfterInit(faceLevel).RemoveFace(face);
    if (face->IsDismissing())
        return;  // The Close further up the stack does the rest.
    face->DissmissFace();
    // The dismiss step may have shown the panel again, which gives it a parent, or put another in
    // its place. In both cases it is not destroyed here.
    if (face->Description().IsLose && FindOpen(faceName).Get() == face && !face->Transform().Parent())
        LoseFace(faceName);
}

void FaceManagerBase::CloseAll(const std::string& ignore) {
    AfterInit(faceLevel).CloseAll(ignore);
}

void FaceManagerBase::LoseFace(std::string faceName) {
    if (const Ref<FaceBase> face = FindOpen(faceName))
        LoseFace(*face);
    if (GetTraits().losingUnregisters)
        AfterInit(FaceDatas).erase(faceName);
}

void FaceManagerBase::LoseFace(FaceBase& face) {
    // Marked first, so that its dismiss step cannot put it back into a layer.
    face.MarkLost();
    // Detaching first ends the recursion: for an IsLose panel, Close can lead back to this method,
    // which then finds no parent and skips the block.
    if (face.Transform().Parent()) {
        AfterInit(faceLevel).RemoveFace(face);
        face.Close();
    }
    // Matched by component and not by name, so that a different panel now open under the same name
    // keeps its entry.
    std::erase_if(AfterInit(OpenFaces), [&](const auto& entry) { return entry.second == face; });
    World::Destroy(face.Owner());
}

std::shared_ptr<FaceData> FaceManagerBase::DescriptionOf(const std::string& faceName) {
    if (!AfterInit(FaceDatas).contains(faceName))
        throw RangeError("no panel is registered as \"" + faceName + "\"");
    return FaceDatas->at(faceName);
}

Ref<FaceBase> FaceManagerBase::FindOpen(const std::string& faceName) {
    // A closed panel that was not lost is still found here, which is how Display reuses its hidden
    // instance.
    const auto found = AfterInit(OpenFaces).find(faceName);
    return found != OpenFaces->end() ? found->second : nullptr;
}

Ref<FaceBase> FaceManagerBase::Make(const std::string& faceName, std::shared_ptr<FaceData> description) {
    const auto preloaded = AfterInit(PreloadGO).extract(faceName);
    const Ref<SceneObject> instance =
        preloaded && preloaded.mapped() ? preloaded.mapped() : InstantiateTemplate(*description);
    // Inactive, so that the added component does not wake before its FaceData is set.
    // SetActive(true) below wakes it and runs OnMakeFace.
    instance->SetActive(false);

    const ComponentType* type = FindComponentType(description->ClassName);
    if (!type)
        throw ArgumentError("there is no component class \"" + description->ClassName + "\"");
    const Ref<Component> attached = instance->AddComponent(*type);
    if (!GetTraits().panelClass.matches(*attached))
        throw CastError(description->ClassName + " is no " + GetTraits().panelClass.name);
    const Ref<FaceBase> face = attached.As<FaceBase>();
    face->FaceData = std::move(description);

    beingMade_[faceName] = face;
    instance->SetActive(true);
    // Erases nothing if a Display during the waking has moved the panel to the open ones. Adding
    // it again could bring back an entry that was lost since.
    if (beingMade_.erase(faceName))
        AfterInit(OpenFaces)[faceName] = face;
    return face;
}

void FaceManagerBase::Show(Ref<FaceBase> face) {
    FaceBase& panel = *face;
    LogStep(LogLevel::Info, "Display face " + panel.Description().ClassName);
    // A panel that is already in a layer keeps its place and plays no motion; it just runs its
    // display step again.
    const bool opening = !panel.Transform().Parent();
    if (opening)
        AfterInit(faceLevel).MakeFace(panel);
    // MakeFace closes other panels, and their callbacks may have lost this one.
    if (panel.IsLost())
        return;
    if (opening)
        AfterInit(facePopup).MakeFace(panel, nullptr);
    panel.DisplayFace();
}

void FaceManagerBase::LogStep(LogLevel level, const std::string& text) const {
    if (GetTraits().logsSteps)
        Log(level, text);
}

}  // namespace QXGAME::QXBoard
