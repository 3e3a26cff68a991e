/*
 * Calls the members registered with Lua with misfitting and hostile arguments. LoadScripts writes
 * the register out as a Lua table, adds native helpers under Test and loads the scripts that make
 * the calls; the test then walks the table in groups. The groups are dealt out among several
 * shares of the test, each with its own random stream. Since a call may destroy the store, it is
 * checked and, if need be, rebuilt before each group.
 */
#include <filesystem>
#include <set>

#include <fmt/core.h>

#include "hostile/HostileTest.h"
#include "platform/base/TypeName.h"
#include "platform/lua/Registry.h"
#include "platform/scene/Input.h"
#include "platform/scene/World.h"
#include "platform/sdk/Account.h"
#include "platform/sdk/WebView.h"
#include "platform/toolkit/events/PointerEventData.h"
#include "resources/store/AssetBundleManager.h"
#include "support/Folders.h"
#include "support/Frames.h"

using namespace engine;
using namespace test;

namespace {

/// {{required = 1, "string", "number"}, ...}
std::string Describe(const lua::Function& function) {
    std::string text;
    // An overload that requires one of two parameters becomes {required = 1, 'string', 'number'}.
    // The comma left after the last entry is valid in Lua, and a function without overloads gives
    // {}.
    for (const lua::Overload& overload : function.overloads) {
        text += fmt::format("{{required = {}", overload.required);
        for (int position = 0; position < overload.count; ++position)
            text += fmt::format(", '{}'", overload.parameters[position].expected());
        text += "}, ";
    }
    return "{" + text + "}";
}

/// Every name under which a parameter or a member may ask for that object.
std::vector<std::string> ClassesOf(lua::Argument value) {
    std::set<std::string> names;
    // A value without a layout gives an empty list. The owners of members are added too, since a
    // member can belong to a class other than the one the layout is named after.
    if (const lua::Layout* layout = lua::LayoutOf(value.lua, value.index)) {
        names.insert(layout->name);
        for (const lua::Layout::Part& part : layout->parts)
            names.insert(ShortTypeName(*part.type));
        for (const auto& [name, member] : layout->members)
            names.insert(member->owner);
    }
    return {names.begin(), names.end()};
}

/// What the host hands only to callbacks, at moments that a script cannot choose.
auto Records() {
    return std::tuple(Touch{}, PointerEventData{}, sdk::LoginResult{}, sdk::WebViewResult{});
}

// This is both the number of test instances and the stride of the walk below. If the two differed,
// groups would be left out or called twice.
constexpr int kShares = 4;

/// The calls themselves are made by the scripts in members/.
class Members : public HostileTest, public testing::WithParamInterface<int> {
protected:
    void LoadScripts() {
        // Indexed by the value of member.kind, so the order must follow that enumeration; two
        // kinds each are called function and property.
        constexpr const char* kKinds[] = {"constructor", "function", "property",
                                          "function",    "property", "indexer"};
        std::string list;
        for (const lua::Member& member : State().Classes().Members()) {
            list += fmt::format("{{owner = '{}', name = '{}', title = '{}', kind = '{}', ofObjects = {}, get "
                                "= {}, set = {}}},",
                                member.owner, member.name, member.function.name,
                                kKinds[static_cast<int>(member.kind)], member.BelongsToObjects(),
                                Describe(member.function), Describe(member.setter));
        }
        Run("members = {" + list + "}");
        lua::Namespace(State(), "Test")
            .Static("ClassesOf", &ClassesOf)
            .Static("Trace", &Trace)
            .Static("Fail", [](std::string text) { ADD_FAILURE() << text; })
            .Static("Records", &Records);
        // Seeds Lua's own generator with the seed and the share, so the scripts' choices repeat
        // from run to run but differ between shares.
        Run(fmt::format("math.randomseed({}, {})", Seed(), GetParam()));
        for (const std::string script : {"values", "cast", "calls"})
            ASSERT_TRUE(State().RunChunk(
                AsBytes(ReadText(SourcePath("tests/hostile/members/" + script + ".lua"))), script));
    }

    /// Run, with an error shown at once: Play empties the log.
    void Do(const std::string& code) {
        // The handler runs before the stack unwinds, so the traceback still shows where the error
        // arose. The code is pasted in as text and must consist of whole statements.
        Run("xpcall(function() " + code + " end, function(error) Test.Fail(debug.traceback(error)) end)");
    }

    /// The calls may have destroyed the store, or deleted its files.
    void RepairStore() {
        using QXGAME::QXBoard::AssetBundleManager;
        if (Eval<bool>("cast.storeWorks()"))
            return;
        // The files go first and the old store next, so that the store launched afterwards meets
        // nothing the calls left on disk.
        std::filesystem::remove_all(TempPath("data/AssetBundle"));
        World::DestroyImmediate(AssetBundleManager::Instance());
        AssetBundleManager::Instance()->Launch(nullptr);
        ASSERT_TRUE(StepUntil([] { return AssetBundleManager::Instance()->IsReady(); }));
    }

    // The share is the stream: with seed 1, share 2 starts its engine from 1002.
    Dice dice{GetParam()};
};

}  // namespace

TEST_P(Members, RefuseMisfitsByNameAndSurviveHostileArguments) {
    RunConfined([&] {
        Start();
        LoadScripts();
        // Neighbours are called in turns, on the same objects, so that one meets what the other left behind.
        constexpr int kGroup = 12;
        const int count = Eval<int>("#members");
        for (int round = 0; round < Rounds(); ++round) {
            // Lua counts from 1. Share 0 takes members 1 to 12, then 49 to 60; share 1 takes 13 to
            // 24, then 61 to 72.
            for (int first = 1 + GetParam() * kGroup; first <= count; first += kShares * kGroup) {
                Do("cast.clear()");
                RepairStore();
                Do("cast.enter()");
                // Becomes the argument list of the calls below. The last group may be short: with
                // 50 members, the one starting at 49 is (49, 50).
                const std::string group = fmt::format("({}, {})", first, std::min(count, first + kGroup - 1));
                Do("calls.misfits" + group);
                for (int turn = 0; turn < 8; ++turn) {
                    Do("calls.hostile" + group);
                    Play(dice);
                    // Draws on turns 1 and 5 of the eight.
                    if (turn % 4 == 1)
                        Show();
                }
                Do("calls.onDestroyed" + group);
            }
        }
    });
}

INSTANTIATE_TEST_SUITE_P(Share, Members, testing::Range(0, kShares));
