/*
 * Waits for the opening gesture and then puts a ReporterGUI beside itself; whether that component
 * is there is the whole open state. The ReporterGUI calls Draw, which shows the history and acts
 * on the pressed button. The history exists from Awake on.
 */
#include "ui/logviewer/LogViewer.h"

#include "platform/scene/Fields.h"
#include "platform/scene/Input.h"
#include "platform/scene/World.h"
#include "script/SluaEngine.h"
#include "ui/logviewer/LogWindow.h"
#include "ui/logviewer/ReporterGUI.h"

using namespace engine;

namespace {

constexpr std::size_t kOpeningFingers = 3;

}  // namespace

void LogViewer::Open() {
    Owner().GetOrAddComponent<ReporterGUI>();
}

bool LogViewer::IsOpen() const {
    return static_cast<bool>(Owner().GetComponent<ReporterGUI>());
}

void LogViewer::Draw() {
    switch (DrawLogWindow(Entries(), lockImage)) {
        case LogWindowButton::None:
            break;
        case LogWindowButton::Clear:
            history_.value().Clear();
            break;
        case LogWindowButton::Lock:
            QXGAME::QXBoard::SluaEngine::Instance()->CallBoard("Login.LockLevel", "");
            break;
        // This removes the ReporterGUI whose OnGui is making the call, so OnGui must do nothing
        // after Draw.
        case LogWindowButton::Close:
            Close();
            break;
    }
}

std::vector<LogHistory::Entry> LogViewer::Entries() const {
    return history_ ? history_->Entries() : std::vector<LogHistory::Entry>();
}

void LogViewer::DeclareFields(Fields& fields) {
    Component::DeclareFields(fields);
    fields("lockImage", lockImage);
}

void LogViewer::Awake() {
    history_.emplace();
    World::KeepAcrossScenes(Owner());
}

void LogViewer::Update() {
    const std::vector<Touch>& touches = Input::Touches();
    // Exactly three touches, the last in the list having just begun: three resting fingers do not
    // open it again, nor does a fourth.
    const bool gesture = touches.size() == kOpeningFingers && touches.back().phase == TouchPhase::Began;
    if (gesture || Input::WentDown(Key::F1))
        Open();
}

void LogViewer::OnDestroy() {
    Close();  // Or else the mask would go on catching every touch, with no button left to remove it.
}

void LogViewer::Close() {
    const Ref<ReporterGUI> gui = Owner().GetComponent<ReporterGUI>();
    if (!gui)
        return;
    // The mask image stays on the object when the component goes, so it is switched off first.
    gui->OnGuiClose();
    World::DestroyImmediate(gui);
    onHidden.Raise();
}
