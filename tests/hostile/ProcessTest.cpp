/*
 * Runs the packed program as a process of its own, with main scripts that quit, relaunch, raise
 * errors or recurse from inside callbacks. Survives puts the prelude before a script, packs the
 * project, empties the data folder and expects the script to end the process with status 7. The
 * prelude's sources and touchAll are the building blocks of most scripts. Saved data outlasts a
 * relaunch within one process, so scripts count their runs there to tell the first from the
 * second.
 */
#include <filesystem>

#include "hostile/HostileTest.h"
#include "support/Folders.h"
#include "support/Programs.h"

using namespace test;
using testing::HasSubstr;

namespace {

/// `everywhere(f)` hands f to every kind of callback. `touchAll()` uses every manager.
constexpr std::string_view kPrelude = R"lua(
    UI = "Assets/GameRes/Ui/"
    local deadline = os.time() + 60
    QXTimeTickTools.AddTimeTickTask(0, function() if os.time() > deadline then os.exit(1) end end, -1)
    function after(frames, f)
        local due = Engine.Time.frameCount + frames
        QXTimeTickTools.AddTimeTickTask(0, function()
            if due and Engine.Time.frameCount >= due then due = nil f() end
        end, -1)
    end
    sources = {
        timer = function(f) QXTimeTickTools.AddTimeTickTask(0, f, 1) end,
        tween = function(f) Tween.Scale(Engine.SceneObject().transform, {2, 2, 2}, 0):OnComplete(f) end,
        load = function(f) QXResourceManager.LoadAsync(UI .. "Red.png", f) end,
        scene = function(f) QXSceneLoadManager.LoadSceneAsync("Cave", f, Engine.LoadSceneMode.Additive) end,
        picture = function(f) LoadImageHelper.LoadImage("file://missing.png", f) end,
        task = function(f) Engine.StartTask(QXFileTools.CopyStreamingAssetsToFile("file://missing", "data/copy"), f) end,
        list = function(f)
            local stage = Engine.Instantiate(QXGameCall.LoadPrefab(UI .. "Stage.prefab"))
            local list = stage:GetComponentInChildren("QXGameCircleScrollView")
            list:Init(f)
            list:ShowList(1)
        end,
        panel = function(f)
            local data = LuaFaceData("a", UI .. "Cell.prefab", PopupType.None, LevelType.Panel, true, false, false)
            data.OnDisplay, data.OnLoseFace = f, f
            QXFaceManager.Instance:Init()
            QXFaceManager.Instance:Register(data)
            QXFaceManager.Instance:Display("a", {})
        end,
        finaliser = function(f) setmetatable({}, {__gc = f}) collectgarbage() end,
    }
    function everywhere(f) for _, source in pairs(sources) do pcall(source, f) end end
    function touchAll()
        pcall(function() QXSoundManager.Instance:PlayAudio(UI .. "Tone.wav") end)
        pcall(function() QXNetworkManager.Instance:InitService(NetworkProtocol.WebSocket, 4) end)
        pcall(function() QXNetworkManager.Instance:Connect("ws://127.0.0.1:1") end)
        for _, name in ipairs {"QXAssetBundleManager", "QXFaceManager", "QXGameObjectPoolManager", "QXHttpManager",
                               "GNativeManager", "QXSDKManager", "DolphinMgr", "GVoiceManager"} do
            pcall(function() return _G[name].Instance end)
        end
        everywhere(function() end)
    end
)lua";

// A script that never quits is ended by the prelude's timer, which exits with status 1 after about
// a minute. So a script stopped early by an error also fails the check for 7, as long as timers
// still run.
class Process : public HostileTest {
protected:
    /// Gives the log. The script must end the process with status 7; a sanitizer's report gives another.
    std::string Survives(const std::string& script) {
        project.Script("main", std::string(kPrelude) + script).Pack();
        // Values saved by an earlier script would change this one: "runs" has to start at 0 each
        // time.
        std::filesystem::remove_all(TempPath("data"));
        const Outcome outcome = RunProgram("qxboard", "package --data data --headless --size 64x64");
        // Shows at most the last 6000 characters of the log. For a shorter one the difference
        // turns negative as an int, so a log of 100 characters gives -5900 and max makes it 0. The
        // check does not stop the test, so the log is returned in either case.
        EXPECT_EQ(outcome.status, 7) << script << "\n"
                                     << outcome.log.substr(std::max<int>(0, outcome.log.size() - 6000));
        return outcome.log;
    }

    // These are keys of the prelude's sources table. Each must call back of its own accord, or the
    // script would never quit; "picture" is reached through everywhere alone.
    static constexpr const char* kSources[] = {"timer", "tween", "load",  "scene",
                                               "task",  "list",  "panel", "finaliser"};
};

}  // namespace

TEST_F(Process, ExitsWithWorkPendingAndKeepsWhatWasSaved) {
    // Passing true makes Lua close its state before the exit, which runs the pending finalisers.
    // The last two ways do this from within a coroutine and from within a finaliser.
    for (const std::string exit : {"os.exit(7)", "os.exit(7, true)", "coroutine.wrap(os.exit)(7, true)",
                                   "sources.finaliser(function() os.exit(7, true) end)"}) {
        // The global kept holds its table to the end, so touchAll runs once more as a finaliser
        // when the state closes. The value is saved straight before the exit, with no frame
        // between in which it could be written later.
        Survives("after(2, function() kept = setmetatable({}, {__gc = touchAll}) touchAll() "
                 "GameDataUtils.SaveString('key', 'kept value') " +
                 exit + " end)");
        std::string saved;
        // Joins all files directly in the data folder, so the test does not depend on which of
        // them holds the value.
        for (const auto& entry : std::filesystem::directory_iterator(TempPath("data")))
            saved += entry.is_regular_file() ? ReadText(entry.path()) : "";
        EXPECT_THAT(saved, HasSubstr("kept value")) << exit;
    }
}

TEST_F(Process, FinalisersMayRaiseAndCallTheHostAtARelaunchAndAtTheEnd) {
    // In the first run "runs" is 0, so only touchAll and error become finalisers, and the script
    // relaunches with the count at 1. The second run keeps all four and raises the count to 2,
    // which leads to Quit. The finalisers that relaunch and destroy Main are thus present only in
    // the run that ends.
    Survives(R"(
        kept = {}
        for i, f in ipairs {touchAll, error, function() QXAssetBundleManager.Instance:Relaunch() end,
                            function() Engine.DestroyImmediate(Engine.Find("Main")) end} do
            if i < 3 or GameDataUtils.GetInt("runs", 0) > 0 then kept[i] = setmetatable({}, {__gc = f}) end
        end
        GameDataUtils.SaveInt("runs", GameDataUtils.GetInt("runs", 0) + 1)
        after(2, function()
            if GameDataUtils.GetInt("runs", 0) > 1 then return Engine.Application.Quit(7) end
            QXAssetBundleManager.Instance:Relaunch()
        end))");
}

TEST_F(Process, AnyCallbackMayRelaunchOrQuit) {
    for (const std::string source : kSources) {
        // The first run relaunches from the callback and the second quits from it. The count is
        // saved before the source is started, because the callback may come at once. done lets a
        // source that calls repeatedly act only once, and touchAll then uses the managers after
        // the end has been asked for.
        Survives("local source = sources." + source + R"(
            local runs = GameDataUtils.GetInt("runs", 0)
            GameDataUtils.SaveInt("runs", runs + 1)
            local done
            source(function()
                if done then return end
                done = true
                if runs == 0 then QXAssetBundleManager.Instance:Relaunch() else Engine.Application.Quit(7) end
                touchAll()
            end))");
    }
}

TEST_F(Process, EveryManagerCanBeUsedAfterASceneHasReplacedMain) {
    // The scene loads over several frames, so wait looks once a frame until Main is gone. The
    // managers are used right then and again five frames later, when work begun by the first use
    // has had time to go on.
    Survives(R"(
        touchAll()
        QXSceneLoadManager.LoadSceneAsync("Cave", Engine.LoadSceneMode.Single)
        local function wait()
            if Engine.Find("Main") then return after(1, wait) end
            touchAll()
            after(5, function() touchAll() Engine.Application.Quit(7) end)
        end
        wait())");
}

TEST_F(Process, EndlessRecursionThroughCallbacksIsAnError) {
    // Each function reaches itself again through a host call. threaded opens a new coroutine at
    // every level, so its depth is not that of a single Lua stack. Status 7 shows that control
    // came back from all of them, since Quit is the last line.
    const std::string log = Survives(R"(
        local stage = Engine.Instantiate(QXGameCall.LoadPrefab(UI .. "Stage.prefab"))
        local guide = stage:GetComponentInChildren("QXGuideMask", true)
        local function direct() guide:ShowGuideMask(direct) end
        local function threaded() coroutine.wrap(guide.ShowGuideMask)(guide, threaded) end
        local function listed() stage:GetComponentInChildren("QXGameCircleScrollView"):ShowList(1) end
        stage:GetComponentInChildren("QXGameCircleScrollView"):Init(listed)
        local function logged() QXGameLog.Log(setmetatable({}, {__tostring = logged})) end
        local function panel() QXFaceManager.Instance:Close("a") QXFaceManager.Instance:Display("a", {}) end
        for _, f in ipairs {direct, threaded, listed, logged} do pcall(f) end
        local data = LuaFaceData("a", UI .. "Cell.prefab", PopupType.None, LevelType.Panel, false, false, false)
        data.OnDisplay = panel
        QXFaceManager.Instance:Init()
        QXFaceManager.Instance:Register(data)
        pcall(panel)
        Engine.Application.Quit(7))");
    // The script throws away what pcall returns, so the word has to come from the log of the
    // process itself.
    EXPECT_THAT(log, HasSubstr("overflow"));
}

// Lua runs compiled code unchecked, so one wrong byte in it can corrupt the process.
TEST_F(Process, CompiledChunksDoNotLoad) {
    // Tries the compiled chunk as a string, through a reader function and from a file, also where
    // the mode asks for binary. The second half checks that text still loads, with its environment
    // and all its results: without x, "data/text" gives pi and 2. A failed assert stops the script
    // short of Quit.
    Survives(R"(
        local chunk = string.dump(function() end)
        QXFileTools.WriteBytesToFile("data/chunk", chunk, #chunk)
        assert(not load(chunk) and not load(chunk, "chunk", "b") and not load(chunk, "chunk", "bt", {}))
        assert(not load(function() return chunk end) and not loadfile("data/chunk") and not pcall(dofile, "data/chunk"))

        QXFileTools.WriteTextToFile("data/text", "return x or math.pi, 2")
        assert(load("return math.pi")() == math.pi and load("return x", "text", "bt", {x = 1})() == 1)
        assert(loadfile("data/text", nil, {x = 1})() == 1 and select(2, dofile("data/text")) == 2)
        Engine.Application.Quit(7))");
}
