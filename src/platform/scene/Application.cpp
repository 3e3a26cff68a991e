/*
 * Keeps one Setup for the whole process and the pause and exit state; a change of pause goes on to
 * the components.
 */
#include "platform/scene/Application.h"

#include <utility>

#include "platform/base/NeverDestroyed.h"
#include "platform/scene/Lifecycle.h"
#include "platform/scene/Preferences.h"

namespace engine {

void Application::Configure(Setup setup) {
    NeverDestroyed<Setup>() = std::move(setup);
}

const std::string& Application::DataPath() {
    return NeverDestroyed<Setup>().dataPath;
}

const std::string& Application::PersistentDataPath() {
    return NeverDestroyed<Setup>().persistentDataPath;
}

const Settings& Application::GetSettings() {
    return NeverDestroyed<Setup>().settings;
}

void Application::SetPaused(bool paused) {
    // The new value is stored before the announcement, so a hook that asks IsPaused already sees
    // it, and a repeated call stops here.
    if (std::exchange(paused_, paused) == paused)
        return;
    Lifecycle::AnnouncePause(paused);
    if (paused)
        Preferences::Save();  // A paused application may be killed without another word.
}

void Application::Quit(int status) {
    // This tests whether a status is stored, not its value: after Quit(0), Quit(3) leaves 0.
    if (!exitStatus_)
        exitStatus_ = status;
}

}  // namespace engine
