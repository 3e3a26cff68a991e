/*
 * Registers the services that exist once per program with a Lua state: application, time, screen
 * and input, together with the touch class and the enums that go with input. The services are
 * namespaces of static members, so scripts use them without creating an object. Nearly all of
 * their values are read-only; the time scale is the one that a script can assign.
 */
#include "bindings/Bind.h"
#include "bindings/engine/EngineBindings.h"
#include "platform/scene/Application.h"
#include "platform/scene/Clock.h"
#include "platform/scene/Input.h"
#include "platform/scene/Screen.h"

namespace bindings {

using namespace engine;

void BindRuntime(lua::State& state) {
    // The 0 is what Quit receives when a script passes no argument. The version and the platform
    // are fields of the settings, not functions, hence the small lambdas around them.
    lua::Namespace(state, "Engine.Application")
        .Static("Quit", &Application::Quit)
        .Defaults(0)
        .StaticReadOnly("dataPath", &Application::DataPath)
        .StaticReadOnly("persistentDataPath", &Application::PersistentDataPath)
        .StaticReadOnly("version", [] { return Application::GetSettings().appVersion; })
        .StaticReadOnly("platform", [] { return Application::GetSettings().platform; })
        .StaticReadOnly("isPaused", &Application::IsPaused);

    lua::Namespace(state, "Engine.Time")
        .StaticReadOnly("frameCount", &Clock::FrameCount)
        .StaticReadOnly("deltaTime", &Clock::DeltaTime)
        .StaticReadOnly("time", &Clock::Time)
        .StaticReadOnly("realDeltaTime", &Clock::RealDeltaTime)
        .StaticReadOnly("realTime", &Clock::RealTime)
        .StaticProperty("timeScale", &Clock::TimeScale, &Clock::SetTimeScale);

    lua::Namespace(state, "Engine.Screen")
        .StaticReadOnly("width", &Screen::Width)
        .StaticReadOnly("height", &Screen::Height)
        .StaticReadOnly("safeArea", &Screen::SafeArea);

    // WentDown and IsHeld are called with arguments, whereas touches is read like a field.
    lua::Namespace(state, "Engine.Input")
        .Static("WentDown", &Input::WentDown)
        .Static("IsHeld", &Input::IsHeld)
        .StaticReadOnly("touches", &Input::Touches);

    lua::Class<Touch>(state, "Engine.Touch")
        .ReadOnly("finger", &Touch::finger)
        .ReadOnly("phase", &Touch::phase)
        .ReadOnly("position", &Touch::position)
        .ReadOnly("delta", &Touch::delta);

    // clang-format off
    lua::Enum<TouchPhase>(state, "Engine.TouchPhase", {
        {"Began", TouchPhase::Began}, {"Moved", TouchPhase::Moved},
        {"Stationary", TouchPhase::Stationary}, {"Ended", TouchPhase::Ended}});

    // A key without an entry here has no name that a script could use for it.
    lua::Enum<Key>(state, "Engine.Key", {
        {"Backspace", Key::Backspace}, {"Return", Key::Return}, {"Escape", Key::Escape}, {"Delete", Key::Delete},
        {"Right", Key::Right}, {"Left", Key::Left}, {"Home", Key::Home}, {"End", Key::End}, {"Menu", Key::Menu}});
    // clang-format on
}

}  // namespace bindings
