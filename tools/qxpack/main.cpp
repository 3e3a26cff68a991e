#include <cstdio>
#include <exception>

#include <CLI/CLI.hpp>
#include <fmt/core.h>
#include <unistd.h>

#include "app/AllComponents.h"
#include "platform/base/Log.h"
#include "platform/base/ScopeExit.h"
#include "platform/base/Strings.h"
#include "qxpack/Pack.h"

namespace {

constexpr char kClearLine[] = "\r\x1b[K";

/// Rewrites one line of the terminal. Wrapping is off meanwhile, so that a long path stays on it.
void ShowProgress(float done, const std::string& subject) {
    fmt::print(stderr, "{}\x1b[?7l[{:3.0f}%] {}\x1b[?7h", kClearLine, done * 100, subject);
}

void PackShowingProgress(qxpack::Job job) {
    if (!isatty(STDERR_FILENO))
        return qxpack::Pack(job);
    job.progress = ShowProgress;
    const engine::ScopeExit clear([] { std::fputs(kClearLine, stderr); });
    qxpack::Pack(job);
}

}  // namespace

int main(int argc, char** argv) {
    const auto notEmpty = [](const std::string& path) { return path.empty() ? "the path is empty" : ""; };
    qxpack::Job job;
    CLI::App commandLine("Packs a content project into an application package.", "qxpack");
    commandLine.add_option("PROJECT", job.project, "The folder that holds project.json")
        ->required()
        ->check(notEmpty);
    commandLine.add_option("OUT", job.out, "A folder, or a zip file when it ends in .zip")
        ->required()
        ->check(notEmpty);
    commandLine
        .add_option("--server", job.server, "Also write DIR/AssetBundle/, all bundles, for a web server")
        ->option_text("DIR")
        ->check(notEmpty);
    try {
        commandLine.parse(argc, argv);
        QXGAME::QXBoard::RegisterAllComponents();
        PackShowingProgress(job);
        return 0;
    } catch (const CLI::Success& help) {
        return commandLine.exit(help);
    } catch (const std::exception& error) {
        engine::LogError(engine::ReplaceAll(error.what(), "\n", "\\n"));
        return 1;
    }
}
