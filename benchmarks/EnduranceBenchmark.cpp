// The whole host in this process, playing the sample's panels for a long time.

#include <malloc.h>

#include "app/AllComponents.h"
#include "app/Host.h"
#include "platform/render/Display.h"
#include "platform/scene/FrameLoop.h"
#include "platform/scene/Screen.h"
#include "script/LuaStateManager.h"
#include "support/Folders.h"
#include "support/Frames.h"
#include "support/Ratios.h"
#include "support/content/TestProject.h"

using namespace engine;
using namespace QXGAME::QXBoard;

namespace {

constexpr std::string_view kPanel = R"({"name": "Once",
    "components": [{"type": "Image", "sprite": "Assets/GameRes/Once/Paper.png"}],
    "children": [{"name": "Close", "components": [{"type": "Text"}, {"type": "Button"}]}]})";

/// One round takes 20 frames. The sample's dialog is kept between its shows; the other panel is registered,
/// loaded from a bundle that closes again, filled and destroyed each time.
constexpr std::string_view kMain = R"(
    local dialog, lobby, ui = require("dialog"), require("lobby"), require("ui")
    local faces = QXFaceManager.Instance
    require("saved").setFlag("guided", true)
    faces:Init()
    dialog.prepare()
    lobby.open()

    local frame, rounds = 0, 0
    local steps = {
        [0] = function() dialog.show {title = "Round " .. rounds, message = "你好", confirm = "On"} end,
        [5] = function()
            local data = LuaFaceData("Once", "Assets/GameRes/Once/Once.prefab", PopupType.MaxToMin,
                                     LevelType.Single, true, true, true)
            data.OnLoseFace = function() rounds = rounds + 1 end
            faces:Register(data)
            local panel = faces:Display("Once", {frame})
            ui.find(panel, "Close", "Text").text = tostring(frame)
            ui.onClick(panel, "Close", function() panel:Close() end)
        end,
        [10] = dialog.close,
        [15] = function() faces:Close("Once") end,
    }
    QXTimeTickTools.AddTimeTickTask(0, function()
        local step = steps[frame % 20]
        frame = frame + 1
        if step then step() end
    end, -1)

    function Rounds()
        collectgarbage()
        collectgarbage() -- What had a finalizer goes in the second pass.
        return rounds
    end
)";

constexpr int kFrames = 100'000;
constexpr int kFramesPerRound = 20;

/// Tables and pools take this long to reach their full size.
constexpr int kWarmUpFrames = 50'000;

/// Drawing every frame would take minutes without a graphics card.
constexpr int kFramesPerPicture = 2'500;

struct Reading {
    int rounds;
    double heapKiB;
};

Reading Play(Display& display, int frames) {
    for (int played = 0; played < frames; played += kFramesPerPicture) {
        test::StepFrames(kFramesPerRound / 2);  // Now both panels are open.
        display.Capture();
        test::StepFrames(kFramesPerPicture - kFramesPerRound / 2);
    }
    const int rounds = LuaStateManager::Instance()->RunFunction("Rounds").As<int>().value_or(0);
    const struct mallinfo2 heap = mallinfo2();
    return {rounds, static_cast<double>(heap.uordblks + heap.hblkhd) / 1024};
}

void OpenAndClosePanels(benchmark::State& state) {
    const auto display = Display::OpenHeadless();
    RegisterAllComponents();
    Screen::SetSize(270, 480);
    test::TestProject project;
    project.Sample().Script("main", kMain);
    project.File("Assets/GameRes/Once/Once.prefab", kPanel).Picture("Assets/GameRes/Once/Paper.png", 16, 16);
    StartHost(project.Pack(), test::TempPath("data"));
    if (!test::StepUntil([] { return LuaStateManager::Instance() != nullptr; }))
        return state.SkipWithError("the board does not start");

    const Reading before = Play(*display, kWarmUpFrames);
    Reading after{};
    for (auto _ : state)
        after = Play(*display, kFrames);
    FrameLoop::Shutdown();
    if (after.rounds - before.rounds != kFrames / kFramesPerRound)
        return state.SkipWithError("the panels did not open and close");

    // The smallest leak, one block of 32 bytes in each round, would come to 156 KiB.
    bench::RecordFigure("heap growth in 100,000 frames of opening and closing panels, in KiB",
                        after.heapKiB - before.heapKiB, 64);
}
// A process has one host, and starts it once.
BENCHMARK(OpenAndClosePanels)->Iterations(1)->Repetitions(1)->Unit(benchmark::kMillisecond);

}  // namespace
