#include <chrono>
#include <csignal>
#include <cstdlib>
#include <optional>
#include <thread>
#include <utility>

#include "app/CommandLine.h"
#include "app/Host.h"
#include "platform/audio/AudioDevice.h"
#include "platform/base/Log.h"
#include "platform/base/ScopeExit.h"
#include "platform/render/Display.h"
#include "platform/scene/Application.h"
#include "platform/scene/Clock.h"
#include "platform/scene/FrameLoop.h"
#include "platform/scene/FramePacer.h"
#include "platform/scene/Screen.h"

using namespace engine;
using namespace QXGAME::QXBoard;

namespace {

void RunFrames(Display& display, const CommandLine& options) {
    using namespace std::chrono;
    // A window waits for the monitor. Without one, frames that draw nothing would race by in their millions
    // a second: each would be a few microseconds long, too short for timers that count in floats, and a
    // number of frames would say nothing about how far the application has come.
    std::optional<FramePacer> pacer;
    if (options.headless)
        pacer.emplace();
    auto last = steady_clock::now();
    while (!Application::ExitStatus() && Clock::FrameCount() != options.frames) {
        display.PollEvents();
        const auto now = steady_clock::now();
        const duration<float> elapsed = now - std::exchange(last, now);
        if (Application::IsPaused()) {
            std::this_thread::sleep_for(50ms);
            continue;
        }
        FrameLoop::Step(elapsed.count());
        display.Present();
        if (pacer)
            pacer->WaitForNextFrame();
    }
}

int Play(const CommandLine& options) {
    // The display outlasts the scene, whose last hooks may still use it.
    std::unique_ptr<Display> display;
    const ScopeExit shutDown([] { FrameLoop::Shutdown(); });

    Screen::SetSize(options.size.x, options.size.y);
    Screen::SetSafeArea(options.safeArea);
    StartHost(options.package, options.dataFolder);

    display = options.headless ? Display::OpenHeadless() : Display::OpenWindow("QXBoard", options.size);
    if (!options.headless) {
        if (!Display::IsAvailable())
            LogInfo("There is no display: nobody sees the window.");
        AudioDevice::OpenSpeakers();
    }

    RunFrames(*display, options);
    if (options.screenshot)
        display->SaveScreenshot(*options.screenshot);
    return Application::ExitStatus().value_or(0);
}

}  // namespace

int main(int argc, char** argv) {
    // A peer that hangs up and a file that cannot grow are errors to report, not reasons to die.
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGXFSZ, SIG_IGN);
    // Keeps OpenAL's own lines out of the log unless the user asks for them. Only safe before the first
    // thread.
    setenv("ALSOFT_LOGLEVEL", "0", 0);

    int status = 1;
    RunLoggingErrors([&] {
        const auto options = CommandLine::Parse(argc, argv);
        status = options ? Play(*options) : 0;
    });
    return status;
}
