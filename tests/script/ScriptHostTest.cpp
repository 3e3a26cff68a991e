/*
 * Runs the script host inside the test process on a small project and checks how it loads modules,
 * forwards events, relaunches and drives script components. A test adds its scripts to `project_`
 * and then calls Launch, which packs and installs them before it starts the host. Scripts report
 * through Say into `said_`, which Said hands over and empties, so each expectation covers only
 * what was said since the one before. Logged errors, warnings and infos are counted apart from
 * that.
 */
#include <filesystem>

#include <gmock/gmock.h>
#include <lua.hpp>

#include "core/time/TimeTickTools.h"
#include "platform/lua/Bind.h"
#include "platform/scene/Input.h"
#include "resources/store/AssetBundleManager.h"
#include "script/LuaAssetManager.h"
#include "script/LuaMonoBehavior.h"
#include "script/LuaStateManager.h"
#include "script/SluaEngine.h"
#include "support/Folders.h"
#include "support/Frames.h"
#include "support/Logs.h"
#include "support/content/TestProject.h"

namespace {

using namespace engine;
using namespace QXGAME::QXBoard;
using testing::ElementsAre;
using testing::IsEmpty;

/// Its scripts can `Say(text)`, `Relaunch()` and `Every(seconds, function)`.
class ScriptHostTest : public testing::Test {
protected:
    /// Packs the project, installs it and launches its scripts.
    void Launch(std::string platform = "Android") {
        Application::Configure({project_.Pack(), test::TempPath("data"), {.platform = std::move(platform)}});
        // Set before the host launches, so that each Lua state, including one made by Relaunch,
        // receives these functions before its "main" runs.
        LuaStateManager::SetBinder([this](lua::State& state) {
            lua::Namespace(state, "Host")
                .Static("Say", [this](std::string text) { said_.push_back(std::move(text)); })
                .Static("Relaunch", [] { Host().Launch(); })
                .Static("Every", &TimeTickTools::AddTimeTickTask)
                .Defaults(-1);
            state.RunChunk(AsBytes("Say, Relaunch, Every = Host.Say, Host.Relaunch, Host.Every"), "test");
        });
        bool ready = false;
        AssetBundleManager::Instance()->Launch([&] { ready = true; });
        // The installation completes in a later frame, so frames are stepped until the callback.
        // Only then can the host find its modules in the store.
        ASSERT_TRUE(test::StepUntil([&] { return ready; }));
        Host().Launch();
    }

    static SluaEngine& Host() { return *SluaEngine::Instance(); }

    static Ref<LuaMonoBehavior> AddBehaviour(std::string path) {
        const auto behaviour = World::Create()->AddComponent<LuaMonoBehavior>();
        // Set after the component has been added, so the script is started by a later frame. Tests
        // step at least one before they expect hooks or errors.
        behaviour->LuaPath = std::move(path);
        return behaviour;
    }

    std::vector<std::string> Said() { return std::exchange(said_, {}); }

    test::TestProject project_;

private:
    std::vector<std::string> said_;
};

/// The chunk as the Lua compiler writes it.
std::string Compiled(const char* source) {
    lua_State* lua = luaL_newstate();
    std::string chunk;
    // When the source does not compile, the chunk stays empty and the signature check below fails
    // the test.
    if (luaL_loadstring(lua, source) == LUA_OK) {
        lua_dump(
            lua,
            [](lua_State*, const void* bytes, std::size_t size, void* out) {
                // lua_dump may deliver the chunk in several pieces, so each is appended. Returning
                // 0 tells it to go on.
                static_cast<std::string*>(out)->append(static_cast<const char*>(bytes), size);
                return 0;
            },
            &chunk, 0);
    }
    lua_close(lua);
    EXPECT_TRUE(chunk.starts_with(LUA_SIGNATURE));
    return chunk;
}

// Any field read from this table is a function that reports its name, its arguments and their
// number. The number shows an argument that is nil or empty: "NativeEscClick()1" had one, though
// nothing stands between the parentheses.
constexpr char kSayEveryCall[] = R"(
    QXGameBoardSDK = setmetatable({}, {__index = function(_, name)
        return function(...) Say(name .. '(' .. table.concat({...}, ',') .. ')' .. select("#", ...)) end
    end})
)";

// A hook reports its name only if it is called with its own table as `self`. Otherwise it passes
// false to Say.
constexpr char kSayEveryHook[] = R"(
    function main()
        local hooks = {}
        for _, name in ipairs({"update", "enable", "disable", "destroy", "custom"}) do
            hooks[name] = function(self) Say(self == hooks and name) end
        end
        return hooks
    end
)";

TEST_F(ScriptHostTest, RequiresModulesFromTheStoreAndNowhereElse) {
    // Lua's usual search path includes the working directory, where "outside.lua" now lies. The
    // module must still not be found.
    std::filesystem::current_path(test::TempPath());
    test::WriteText(test::TempPath("outside.lua"), "return 1");
    // The byte order mark has to be skipped. The names also show that case is ignored beyond ASCII
    // and that a dot and a slash mean the same.
    project_.Script("Ui.Panel", "\xEF\xBB\xBFreturn 'panel'")
        .Script("Ümlaut.Ärger", "return 'ä'")
        .Script("compiled", Compiled("Say('ran')"))
        .Script("empty", "")
        .Script("broken", "\nerror('no')");
    // "broken" comes last because its error ends "main". The pattern keeps only the first line of
    // the message for the missing module.
    project_.Script("main", R"(
        Say(require("UI.PANEL") .. require("ui/panel") .. require("ümlaut.ärger") .. require("ÜMLAUT/ÄRGER"))
        require("empty")
        Say(select(2, pcall(require, "outside")):match("[^\n]*"))
        Say(select(2, pcall(require, "compiled")))
        Say(select(2, load(string.dump(function() end))))
        require("broken")
    )");
    Launch();
    EXPECT_THAT(Said(), ElementsAre("panelpanelää", "module 'outside' not found:",
                                    "compiled: attempt to load a binary chunk (mode is 't')",
                                    "attempt to load a binary chunk (mode is 't')"));
    EXPECT_EQ(test::TakeErrors("broken:2: no\nstack traceback:"), 1);
}

TEST_F(ScriptHostTest, RunsNoCompiledMainOrComponent) {
    project_.Script("main", Compiled("Say('main')")).Script("Behaviour", Compiled("function main() end"));
    Launch();
    AddBehaviour("behaviour");
    test::StepFrames();
    EXPECT_THAT(Said(), IsEmpty());
    EXPECT_EQ(test::TakeErrors("main: attempt to load a binary chunk (mode is 't')"), 1);
    EXPECT_EQ(test::TakeErrors("behaviour: attempt to load a binary chunk (mode is 't')"), 1);
    EXPECT_EQ(test::TakeErrors("the script 'behaviour' of \"New Object\" did not start"), 1);
}

TEST_F(ScriptHostTest, ForwardsKeysPauseAndBoardEvents) {
    project_.Script("main", kSayEveryCall).Script("login", "Say('login')");
    // Before a launch these calls return 1, and nothing of them is delivered later. After it, the
    // same kinds of call return 0.
    EXPECT_EQ(Host().CallBoard("early", ""), 1);
    EXPECT_EQ(Host().CallFunction("early", ""), 1);
    EXPECT_EQ(Host().TryCallBoard("Login", "early", ""), 1);
    Launch();

    // Fed as Menu, Home, Escape but reported as Escape, Home, Menu, so the order is that in which
    // the host asks for the keys.
    for (const Key key : {Key::Menu, Key::Home, Key::Escape})
        Input::FeedKey(key, true);
    test::StepFrames(2);
    // No frame follows before the check, so pause and resume must reach the scripts at once.
    Application::SetPaused(true);
    Application::SetPaused(false);
    EXPECT_THAT(Said(), ElementsAre("NativeEscClick()1", "NativeHomeClick()1", "NativeMenuClick()1",
                                    "ApplicationPause()1", "ApplicationResume()1"));

    // The module is loaded before the event is passed on, and the Require that follows does not
    // run it a second time: "login" is said once.
    EXPECT_EQ(Host().TryCallBoard("Login", "LockLevel", "x"), 0);
    EXPECT_EQ(Host().Require("Login"), 0);
    EXPECT_THAT(Said(), ElementsAre("login", "onCallBoard(Login.LockLevel,x)2"));
    EXPECT_EQ(test::TakeInfos(" GameBoard : Login is Required"), 1);
}

TEST_F(ScriptHostTest, ForwardsNoKeysOnOtherPlatforms) {
    project_.Script("main", kSayEveryCall);
    Launch("Linux");
    Input::FeedKey(Key::Escape, true);
    test::StepFrames(2);
    EXPECT_THAT(Said(), IsEmpty());
}

TEST_F(ScriptHostTest, CallsGlobalFunctionsByDottedName) {
    project_.Script("main", "A = {number = 1, Add = function(a, b) return a + b end}");
    Launch();
    LuaStateManager& owner = *Host().LuaStateManager();
    EXPECT_EQ(owner.RunFunction("A.Add", 2, 3).As<int>(), 5);
    // A name that leads nowhere, even through a number, gives nil. A name that ends at something
    // other than a function throws, while an error raised inside the function is logged and gives
    // nil.
    EXPECT_TRUE(owner.RunFunction("B.Add").IsNil());
    EXPECT_TRUE(owner.RunFunction("A.number.deeper").IsNil());
    EXPECT_THROW(owner.RunFunction("A.number"), CastError);
    EXPECT_TRUE(owner.RunFunction("A.Add").IsNil());
    EXPECT_EQ(test::TakeErrors("main:1: attempt to perform arithmetic"), 1);
    EXPECT_THROW(owner.RunBuffer(AsBytes("not enciphered"), "damaged"), FormatError);
}

TEST_F(ScriptHostTest, LaunchesWithoutMain) {
    project_.Script("other", "");
    Launch();
    // A project without "main" brings only a warning, and the host counts as launched: CallBoard
    // returns 0.
    EXPECT_EQ(test::TakeWarnings("RunBuffer error : No lua file - main"), 1);
    EXPECT_EQ(Host().CallBoard("event", ""), 0);

    LuaAssetManager& store = *Host().LuaAssetManager();
    store.ClearLuaBytes();
    EXPECT_EQ(store.GetLuaBytes("other"), nullptr);
    // The relative paths below depend on this folder. The file is written as "Other" and found as
    // "other".
    std::filesystem::current_path(project_.Folder());
    test::WriteText("Assets/GameRes/LuaProj/src/Other.lua.txt", "");
    EXPECT_TRUE(store.LoadLuaFromResource(std::filesystem::absolute("Assets")));
    EXPECT_NE(store.GetLuaBytes("other"), nullptr);
}

TEST_F(ScriptHostTest, ATimerMayRelaunch) {
    // The timer at 0.25 s relaunches from inside its own callback. The new state says "main nil
    // 3": `leftover` is unset there, while the timer numbers go on from 1 and 2. "went on"
    // precedes "closed", so the old state stays open until its callback has returned. "old timer"
    // is never said, although 0.6 s pass in all, because a relaunch drops the timers of the state
    // before it.
    project_.Script("main", R"(
        Say("main " .. tostring(leftover) .. " " .. Every(0.5, function() Say("old timer") end))
        leftover = setmetatable({}, {__gc = function() Say("closed") end})
        Every(0.25, function() Relaunch() collectgarbage() Say("went on") end)
    )");
    Launch();
    test::StepSeconds(0.3f);
    EXPECT_THAT(Said(), ElementsAre("main nil 1", "main nil 3", "went on", "closed"));
    EXPECT_EQ(test::TakeInfos("=================LuaStateManage destroy..."), 1);
    test::StepSeconds(0.3f);
    EXPECT_THAT(Said(), ElementsAre("main nil 5", "went on", "closed"));
}

TEST_F(ScriptHostTest, AComponentCallsItsOwnTableUntilARelaunch) {
    project_.Script("main", "").Script("parts.all", kSayEveryHook);
    project_.Script("quiet", "function main() return {custom = function() Say('quiet') end} end");
    Launch();
    const auto all = AddBehaviour("Parts.All");
    const auto quiet = AddBehaviour("quiet");
    test::StepFrames();
    all->SetEnabled(false);
    test::StepFrames();
    all->SetEnabled(true);
    all->CustomEvent();
    quiet->CustomEvent();
    World::DestroyImmediate(all);
    // The first start reports no "enable", only the later switch does, and no "update" comes while
    // the component is disabled. Destroying an enabled component disables it first.
    EXPECT_THAT(Said(), ElementsAre("update", "disable", "enable", "custom", "quiet", "disable", "destroy"));

    const auto old = AddBehaviour("parts.all");
    test::StepFrames();
    // The component outlives the state its table belonged to. Neither the next frame nor its
    // destruction may call into that table, so the single "update" comes from before the relaunch.
    Host().Launch();
    test::StepFrames();
    World::DestroyImmediate(old);
    EXPECT_THAT(Said(), ElementsAre("update"));
}

TEST_F(ScriptHostTest, AComponentWithABadScriptGetsNoHooks) {
    // "main" itself defines a global function `main` whose table has every hook. A component whose
    // script is missing or fails must not pick that one up.
    project_.Script("main", kSayEveryHook).Script("failing", "error('no')");
    project_.Script("plain", "function main() return 1 end");
    // A single bad hook rules out the whole table: the valid `update` is never called.
    project_.Script("odd", "function main() return {update = function() Say('odd') end, enable = 1} end");
    Launch();
    for (const char* path : {"missing", "failing", "plain", "odd"})
        AddBehaviour(path);
    test::StepFrames(2);
    EXPECT_THAT(Said(), IsEmpty());
    // Two frames have passed and each cause is logged once, so a failed start is not tried again.
    for (const char* cause : {"module 'missing' not found", "failing:1: no", "main returned no table",
                              "'enable' of the script 'odd' is not a function"})
        EXPECT_EQ(test::TakeErrors(cause), 1) << cause;
    // These two come from "missing" and "failing". The other scripts did load and are reported by
    // their own causes.
    EXPECT_EQ(test::TakeErrors("its file is missing or failed"), 2);
}

}  // namespace
