// Whole processes, each in a window (on the display if there is one, else on SDL's offscreen driver) unless
// it says otherwise.

#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "app/AllComponents.h"
#include "platform/base/Errors.h"
#include "platform/render/Display.h"
#include "support/Folders.h"
#include "support/Ratios.h"
#include "support/content/TestProject.h"

namespace {

using Command = std::vector<std::string>;

struct Cost {
    double seconds;  ///< Until its first output.
    double peakMiB;
    double wholeSeconds;      ///< Until its end.
    double processorSeconds;  ///< In user and system time, until its end.
};

/// Runs a program to its end. It has to write to standard output, and to succeed.
Cost Run(Command command) {
    if (static const bool seen = engine::Display::IsAvailable(); !seen)
        setenv("SDL_VIDEODRIVER", "offscreen", 1);

    std::vector<char*> argv;
    for (std::string& argument : command)
        argv.push_back(argument.data());
    argv.push_back(nullptr);

    int output[2];
    if (pipe2(output, O_CLOEXEC) != 0)
        throw engine::IoError("cannot make a pipe");
    const std::string log = test::TempPath("log");
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_adddup2(&files, output[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&files, STDERR_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);

    const auto start = std::chrono::steady_clock::now();
    pid_t child = 0;
    const bool started = posix_spawn(&child, argv[0], &files, nullptr, argv.data(), environ) == 0;
    close(output[1]);
    char first;
    const bool spoke = read(output[0], &first, 1) == 1;
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;

    int status = -1;
    rusage usage{};
    if (started)
        wait4(child, &status, 0, &usage);
    const std::chrono::duration<double> whole = std::chrono::steady_clock::now() - start;
    close(output[0]);
    posix_spawn_file_actions_destroy(&files);
    if (!spoke || status != 0)
        throw engine::IoError(command[0] + " failed: " + test::ReadText(log));
    const auto seconds = [](const timeval& time) {
        return static_cast<double>(time.tv_sec) + time.tv_usec / 1e6;
    };
    return {elapsed.count(), static_cast<double>(usage.ru_maxrss) / 1024, whole.count(),
            seconds(usage.ru_utime) + seconds(usage.ru_stime)};
}

/// The command that plays the project, once a first run has installed its store.
Command Install(const test::TestProject& project, const std::string& name) {
    QXGAME::QXBoard::RegisterAllComponents();
    const Command command{test::ProgramPath("qxboard"),
                          project.Pack(name + "-package"),
                          "--data",
                          test::TempPath(name + "-data"),
                          "--frames",
                          "1000"};
    Run(command);
    return command;
}

/// The sample's content behind the packer's own first scene, since a logo is shown for as long as it asks.
const Command& Board() {
    static const Command command =
        Install(test::TestProject("board")
                    .Sample()
                    .Remove("Scenes/Start.scene")
                    .Script("main", "print('ready') io.stdout:flush() Engine.Application.Quit(0)"),
                "board");
    return command;
}

Command Bare() {
    return {test::ProgramPath("bare_window")};
}

void Time(benchmark::State& state, const Command& command) {
    for (auto _ : state)
        state.SetIterationTime(Run(command).seconds);
}

void OpenBareWindow(benchmark::State& state) {
    Time(state, Bare());
}
BENCHMARK(OpenBareWindow)->UseManualTime()->Unit(benchmark::kMillisecond);

void StartToMain(benchmark::State& state) {
    Time(state, Board());
}
BENCHMARK(StartToMain)->UseManualTime()->Unit(benchmark::kMillisecond);

const bench::Ratio start("process start to \"main\", to opening a bare window", "StartToMain",
                         "OpenBareWindow", 1.5);

void PeakMemory(benchmark::State& state) {
    for (auto _ : state) {
        const double bare = state.counters["bare_MiB"] = Run(Bare()).peakMiB;
        const double board = state.counters["board_MiB"] = Run(Board()).peakMiB;
        bench::RecordFigure("peak memory up to \"main\", in MiB above a bare window's", board - bare, 30);
    }
}
BENCHMARK(PeakMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

/// Without a window nothing waits for a monitor, so the host paces the frames itself and sleeps between them.
void IdleWithoutAWindow(benchmark::State& state) {
    static const Command command = [] {
        QXGAME::QXBoard::RegisterAllComponents();
        const Command idle{test::ProgramPath("qxboard"),
                           test::TestProject("idle")
                               .Remove("Scenes/Start.scene")
                               .Script("main", "print('ready') io.stdout:flush()")
                               .Pack("idle-package"),
                           "--data",
                           test::TempPath("idle-data"),
                           "--headless",
                           "--frames",
                           "180"};
        Run(idle);  // Installs the store.
        return idle;
    }();
    for (auto _ : state) {
        const Cost cost = Run(command);
        state.SetIterationTime(cost.wholeSeconds);
        bench::RecordFigure("processor time of an idle board without a window over 180 frames, in cores",
                            cost.processorSeconds / cost.wholeSeconds, 0.1);
    }
}
BENCHMARK(IdleWithoutAWindow)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
