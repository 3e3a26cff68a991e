/*
 * Prepares the board that the hostile tests share and gives them random input, drawing and a list
 * of component names. The constructor only writes project files, so a test can still change the
 * project before Start brings up the host. Play steps frames and empties the log, while Show draws
 * and renders sound without stepping.
 */
#include "hostile/HostileTest.h"

#include <cstdio>
#include <filesystem>
#include <set>

#include "platform/audio/AudioDevice.h"
#include "platform/base/Strings.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Input.h"
#include "platform/scene/Screen.h"
#include "support/Folders.h"
#include "support/Frames.h"
#include "support/Logs.h"
#include "support/pixels/Pixels.h"
#include "support/sound/Tones.h"
#include "support/touch/Touches.h"

namespace test {

using namespace engine;
namespace fs = std::filesystem;

constexpr int kScreenSide = 96;

HostileTest::HostileTest() {
    // Without the recursive option, fs::copy takes only the files directly in this folder, and it
    // throws on an error.
    fs::copy(SourcePath("tests/hostile/board"), project.Folder() + "/Assets/GameRes/Ui");
    // The files lean on one another: the sprite's 4 by 4 rectangle lies inside the 8 by 8 Red.png,
    // and Mask.mat names Mask.shader. Broken.ttf and Film.mp4 hold plain text under a fitting
    // extension.
    project.Picture("Assets/GameRes/Ui/Red.png", 8, 8, {1, 0, 0, 1})
        .File("Assets/GameRes/Ui/Tone.wav", ToneFile(440, 0.05f))
        .File("Assets/GameRes/Ui/Broken.ttf", "no font")
        .File("Assets/GameRes/Ui/Film.mp4", "no film")
        .File("Assets/GameRes/Ui/Note.txt", "a note")
        .File("Assets/GameRes/Ui/Cave.scene", R"({"objects": [{"name": "Cave"}]})")
        .File("Assets/GameRes/Ui/Screen.renderTexture", R"({"width": 4, "height": 4})")
        .File("Assets/GameRes/Ui/Door.controller", R"({"clips": [{"name": "a", "length": 0.5}]})")
        .File("Assets/GameRes/Ui/Icons.spriteatlas",
              R"({"texture": "Assets/GameRes/Ui/Red.png", "sprites": {"a": [0, 0, 4, 4]}})")
        .File("Assets/GameRes/Ui/Mask.shader",
              ReadText(SourcePath("sample/Assets/GameRes/Effects/GuideMask.shader")))
        .File("Assets/GameRes/Ui/Mask.mat",
              R"({"shader": "Assets/GameRes/Ui/Mask.shader", "values": {"_Origin": [1, 0, 0, 1]}})")
        .Script("behaviour", "function main() return {update = function() end} end");
}

void HostileTest::Start() {
    // The screen size and the sound device are set first, so that the host already finds them when
    // it starts.
    Screen::SetSize(kScreenSide, kScreenSide);
    AudioDevice::OpenLoopback(8000);
    BoardTest::Start();
}

void HostileTest::Play(Dice& dice) {
    constexpr Key kKeys[] = {Key::Backspace, Key::Return, Key::Escape, Key::Delete, Key::Left, Key::End};
    constexpr const char* kTyped[] = {"a", "字", "\xff\n"};
    constexpr float kSeconds[] = {0, kFrameSeconds, 0.3f, 100};
    // x is drawn in a statement of its own because C++ leaves the order of arguments open; drawn
    // side by side, the same seed could give swapped coordinates.
    const auto point = [&] {
        const auto x = dice.Below(kScreenSide);
        return Vec2(x, dice.Below(kScreenSide));
    };

    const Vec2 start = point();
    const Vec2 end = dice.OneIn(2) ? start : point();
    Press(start);
    MoveTo(end);
    Release(end);

    const Key key = dice.Pick(kKeys);
    Input::FeedText(dice.Pick(kTyped));
    Input::FeedKey(key, true);
    Input::FeedKey(key, false);
    StepFrames(1, dice.Pick(kSeconds));

    // These messages are dropped unread, so an error that a test must notice has to be reported
    // before Play.
    for (const LogLevel level : {LogLevel::Info, LogLevel::Warning, LogLevel::Error})
        TakeLogs(level, "");
}

void HostileTest::Show() {
    RenderFrame();
    AudioDevice::Render(128);
}

// The register of components answers only by name, so it is asked about every class that a header declares.
std::vector<std::string> HostileTest::ComponentNames() {
    // The set sorts the names and drops repeats. Directory order is unspecified, and picks from an
    // unsorted list would differ between machines for the same seed.
    std::set<std::string> names;
    for (const auto& entry : fs::recursive_directory_iterator(SourcePath("src"))) {
        if (entry.path().extension() != ".h")
            continue;
        const std::string header = ReadText(entry.path());
        for (const std::string_view line : Split(header, '\n')) {
            // Takes the second word of lines that begin with "class " in the first column, so
            // indented classes are not asked about.
            const ComponentType* type =
                line.starts_with("class ") ? FindComponentType(Split(line, ' ')[1]) : nullptr;
            if (type && type->create)
                names.insert(type->name);
        }
    }
    return {names.begin(), names.end()};
}

void HostileTest::Trace(const std::string& line) {
    // Standard error is unbuffered, so the line is out even if the next step crashes.
    std::fprintf(stderr, "> %s\n", line.c_str());
}

}  // namespace test
