/*
 * Drives the scene one frame at a time and finally takes it down. Systems are kept in one list per
 * phase, and Step runs those lists between the scene's own stages in a fixed order. Shutdown works
 * through its list from the back, once the objects have been destroyed.
 */
#include "platform/scene/FrameLoop.h"

#include <array>
#include <utility>
#include <vector>

#include "platform/base/Log.h"
#include "platform/base/NeverDestroyed.h"
#include "platform/base/ScopeExit.h"
#include "platform/scene/Application.h"
#include "platform/scene/Clock.h"
#include "platform/scene/Input.h"
#include "platform/scene/Lifecycle.h"
#include "platform/scene/Messages.h"
#include "platform/scene/Preferences.h"
#include "platform/scene/World.h"

namespace engine {
namespace {

using Phase = FrameLoop::Phase;

struct Loop {
    std::array<std::vector<Action>, static_cast<std::size_t>(Phase::Shutdown) + 1> systems;
    bool inFrame = false;
};

std::vector<Action>& SystemsOf(Phase phase) {
    return NeverDestroyed<Loop>().systems[static_cast<std::size_t>(phase)];
}

void Run(Phase phase) {
    const auto& systems = SystemsOf(phase);
    // The size is read again on each turn, so a system added to this phase meanwhile still runs in
    // the same pass.
    for (std::size_t i = 0; i < systems.size(); ++i)  // A system may add another.
        RunLoggingErrors(systems[i]);
}

}  // namespace

void FrameLoop::AddSystem(Phase phase, Action system) {
    SystemsOf(phase).push_back(std::move(system));
}

void FrameLoop::Step(float realSeconds) {
    bool& inFrame = NeverDestroyed<Loop>().inFrame;
    // The throw comes before the scope guard exists, so a refused inner call leaves the flag set
    // for the frame that is still running.
    if (std::exchange(inFrame, true))
        throw StateError("a frame cannot be stepped from inside a frame");
    const ScopeExit leave([&] { inFrame = false; });

    // The clock moves first, so that all later stages of the frame see the same time.
    Clock::BeginFrame(realSeconds);
    Input::BeginFrame();
    Messages::DeliverAll();
    Run(Phase::Events);
    Lifecycle::RunStarts();
    Lifecycle::RunUpdates();
    TaskHandle::StepAll();
    Run(Phase::Tweens);
    Lifecycle::RunLateUpdates();
    Run(Phase::Layout);
    Run(Phase::Draw);
    Run(Phase::Gui);
    World::EndFrame();
    Preferences::SaveIfDue();
}

void FrameLoop::Shutdown() {
    // A second call ends here, because the first has cleared the flag.
    if (!Application::playing_)
        return;
    Lifecycle::AnnounceQuit();
    World::DestroyRoots(true);
    // The last hooks may have brought singletons back. From here on they cannot.
    Application::playing_ = false;
    World::DestroyRoots(true);

    auto& systems = SystemsOf(Phase::Shutdown);
    while (!systems.empty()) {
        // The system is copied and removed before it runs, so one that it adds is taken next, and
        // none runs twice.
        const Action system = systems.back();
        systems.pop_back();
        RunLoggingErrors(system);
    }
    World::EndFrame();
    Preferences::Save();
}

}  // namespace engine
