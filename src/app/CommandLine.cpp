/*
 * Turns the program's arguments into a checked CommandLine. The parser library first fills in the
 * raw values; the size and the safe area arrive as text and are taken apart afterwards, and the
 * paths are made absolute at the end. Bad input becomes an ArgumentError, whether the library or a
 * check here finds it.
 */
#include "app/CommandLine.h"

#include <cstdlib>
#include <filesystem>
#include <vector>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "platform/base/Errors.h"
#include "platform/base/Integers.h"
#include "platform/base/Strings.h"

namespace QXGAME::QXBoard {
namespace {

using namespace engine;
namespace fs = std::filesystem;

constexpr int kMaxPixels = 8192;

/// Reads as many pixel counts as `form` has, such as "540x960" for "WxH". The last two are a size.
std::vector<int> ParsePixels(std::string_view option, std::string_view text, std::string_view form,
                             char separator) {
    std::vector<int> numbers;
    for (const std::string_view part : Split(text, separator)) {
        // Text that is not a number becomes -1, and so does a number above the limit, so that one
        // test for negatives catches every bad part: "540x9000" gives 540 and -1.
        const int number = ParseInteger<int>(part).value_or(-1);
        numbers.push_back(number <= kMaxPixels ? number : -1);
    }
    // The count is tested first, so the minimum is never taken of an empty list and the last two
    // numbers exist. Offsets may be zero, a width or height may not: "0,0,540,960" passes and
    // "0,0,540,0" does not.
    if (numbers.size() != Split(form, separator).size() || std::ranges::min(numbers) < 0 ||
        numbers.end()[-1] == 0 || numbers.end()[-2] == 0) {
        throw ArgumentError(
            fmt::format("{}: \"{}\" is not {} in pixels, at most {} each", option, text, form, kMaxPixels));
    }
    return numbers;
}

// The path need not exist yet. A trailing slash would leave the last name empty, and
// DefaultDataFolder needs that name, so "/games/board/" becomes "/games/board".
fs::path Absolute(const fs::path& path) {
    const fs::path absolute = fs::weakly_canonical(fs::absolute(path));
    return absolute.has_filename() ? absolute : absolute.parent_path();
}

/// A folder for each package name, since a store cannot tell two boards of one version apart.
fs::path DefaultDataFolder(const fs::path& package) {
    const auto variable = [](const char* name) {
        return fs::path(std::getenv(name) ? std::getenv(name) : "");
    };
    // The XDG variable counts only when it holds an absolute path; unset, empty or relative, it
    // gives way to the folder under HOME.
    const fs::path base = variable("XDG_DATA_HOME").is_absolute() ? variable("XDG_DATA_HOME")
                                                                  : variable("HOME") / ".local/share";
    // The stem drops the extension, so "/games/board.zip" and "/games/board" share the data folder
    // "board".
    return base / "qxboard" / package.stem();
}

}  // namespace

std::optional<CommandLine> CommandLine::Parse(int argc, const char* const* argv) {
    CommandLine line;
    std::optional<std::string> size, safeArea;

    CLI::App app("Plays a Lua game board that qxpack has packed.", "qxboard");
    // Lets the last of several equal options win instead of being an error. Options take on these
    // defaults when they are added, so this comes before them.
    app.option_defaults()->take_last();
    app.add_option("PACKAGE", line.package, "The application package: a folder or a zip file")->required();
    app.add_option("--data", line.dataFolder, "The persistent data folder")->type_name("DIR");
    app.add_option("--size", size, "The screen's size in pixels (540x960)")->type_name("WxH");
    app.add_option("--safe-area", safeArea, "Its safe area, from the bottom left")->type_name("X,Y,W,H");
    app.add_flag("--headless", line.headless, "No window, no sound, at most 60 frames a second");
    app.add_option("--frames", line.frames, "Quit after this many frames")->type_name("N");
    app.add_option("--screenshot", line.screenshot, "Save the last frame")->type_name("FILE.png");
    try {
        // The help request is itself a kind of ParseError, so its handler has to come first.
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp& help) {
        app.exit(help);
        return std::nullopt;
    } catch (const CLI::ParseError& error) {
        throw ArgumentError(error.what());
    }

    // An empty string satisfies required(), so it is refused here.
    if (line.package.empty())
        throw ArgumentError("PACKAGE is empty");
    if (line.frames && *line.frames < 1)
        throw ArgumentError("--frames: there must be at least one");
    if (size) {
        const auto pixels = ParsePixels("--size", *size, "WxH", 'x');
        line.size = {pixels[0], pixels[1]};
    }
    if (safeArea) {
        const auto pixels = ParsePixels("--safe-area", *safeArea, "X,Y,W,H", ',');
        const Vec4 area(pixels[0], pixels[1], pixels[2], pixels[3]);
        line.safeArea = Rect{area[0], area[1], area[2], area[3]};
    }
    line.package = Absolute(line.package);
    // Comes after the package path is absolute, so that a package given as "." lends its real
    // folder name to the default.
    line.dataFolder =
        Absolute(line.dataFolder.empty() ? DefaultDataFolder(line.package) : fs::path(line.dataFolder));
    return line;
}

}  // namespace QXGAME::QXBoard
