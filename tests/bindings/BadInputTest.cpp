/*
 * Calls the registered members with random arguments, mostly of the right type but extreme in
 * value, and passes if the process survives. C++ walks the members and their overloads and hands
 * the owner, name, kind of use and expected parameter types to a Lua function. That function picks
 * arguments, performs the construction, call, read or write under pcall, and keeps resulting
 * objects for later. Lua errors are therefore an accepted outcome; a crash is not.
 */
#include <filesystem>

#include "platform/lua/Registry.h"
#include "platform/scene/Application.h"
#include "platform/scene/FrameLoop.h"
#include "support/Folders.h"
#include "support/Frames.h"
#include "support/Logs.h"
#include "support/lua/LuaTest.h"

namespace {

using namespace engine;
using BadInputTest = test::LuaTest;

// Arguments mostly have the type that is asked for, with values from its extremes, so that calls get past the
// binding layer too. Every object that a member gives joins the arguments of later calls.
constexpr char kCaller[] = R"lua(
    math.randomseed(1)
    local function any(list) return list[math.random(#list)] end

    local gone = Engine.SceneObject()
    Engine.DestroyImmediate(gone)
    local nan = 0 / 0
    local values = {
        {"^integer", 0, 1, 2, 3, -1, 0x7fffffff, -0x80000000, math.maxinteger, math.mininteger},
        {"^number", 0, 1, -1, 0.5, nan, math.huge, 3e38, -3e38},
        {"^string", "x", "a/b", "\0", "\xff", "<b>", "%s{}", ("9"):rep(32)},
        {"^boolean", true, false},
        {"^function", function() end, function() return {} end, error},
        {"^list", {}, {1, 2}, {0x7fffffff, 0x7fffffff}, {"x"}},
        {"^Engine.Bytes", Engine.Bytes(0), Engine.Bytes(16), "x"},
        {"^Vector", {0, 0, 0, 0}, {1, 2, 3, 4}, {nan, nan, nan, nan}, {3e38, -3e38, 0, 0}},
    }
    local misfits = {gone, io.stdout, coroutine.running(), {}, "x", 0.5, 1e300, true, print, 0, 1, 2, 7}
    local objects, classes = {}, {}

    local function keep(value)
        if type(value) ~= "userdata" or Engine.IsNull(value) then return end
        local class = tostring(value):match("^[%w.]*")
        if not objects[class] then table.insert(classes, class) end
        objects[class] = value
    end

    local function argument(expected)
        if math.random(12) == 1 then return misfits[math.random(#misfits + 1)] end
        for _, row in ipairs(values) do
            if expected:find(row[1]) then return row[math.random(2, #row)] end
        end
        for _, class in ipairs(classes) do
            if class:match("%w*$") == expected:match("%w*$") then return objects[class] end
        end
        return math.random(2) == 1 and objects[any(classes)] or math.random(0, 3)
    end

    local function subject(owner)
        if not Engine.IsNull(objects[owner]) then return objects[owner] end
        keep(select(2, pcall(Engine.SceneObject().AddComponent, Engine.SceneObject(), owner:match("%w*$"))))
        return objects[owner] or objects[any(classes)]
    end

    return function(owner, name, use, expected)
        -- Fresh ones, or clones of a tree into itself would double it again and again.
        keep(Engine.SceneObject())
        keep(Engine.SceneObject().transform)

        local class = _G
        for part in owner:gmatch("[^.]+") do class = class and class[part] end
        local target, arguments = class, {}
        for i, type in ipairs(expected) do arguments[i] = argument(type) end
        if use:find("object") then
            target = subject(owner)
            arguments[1] = target
        end
        local count = #expected
        keep(select(2, pcall(function()
            if use == "construct" then return class(table.unpack(arguments, 1, count)) end
            if use:find("call") then return target[name](table.unpack(arguments, 1, count)) end
            local key = name == "[]" and arguments[2] or name
            if use:find("read") then return target[key] end
            target[key] = arguments[count]
        end)))
    end
)lua";

TEST_F(BadInputTest, NoCallOfAnyMemberCrashesTheHost) {
    // Strings such as "a/b" may be taken as paths, and relative ones then land in the temporary
    // folder.
    std::filesystem::current_path(test::TempPath());
    Application::Configure({test::TempPath("package"), test::TempPath("data")});
    // The returned function keeps its collected objects between calls, and the fixed seed makes
    // its choices repeatable. About one argument in twelve is a misfit, drawn from 14 positions
    // for 13 values, so the last position gives nil. Since nil leaves holes in the argument list,
    // calls unpack up to the expected count instead of relying on the table's length.
    const lua::Value call = Run(kCaller);

    const auto tryAll = [&](const lua::Member& member, const lua::Function& function, std::string use) {
        // For these the script replaces the first argument by an object of the owner's class, by a
        // newly added component or, failing both, by some other kept object, so a wrong receiver
        // is tried too.
        if (member.BelongsToObjects())
            use += " object";
        for (const lua::Overload& overload : function.overloads) {
            std::vector<std::string> expected;
            for (const lua::Parameter& parameter : std::span(overload.parameters, overload.count))
                expected.push_back(parameter.expected());
            // Longer parameter lists get more tries: one call for no parameters, five for two.
            for (int attempt = 0; attempt <= 2 * overload.count; ++attempt)
                call.Call<void>(member.owner, member.name, use, expected);
        }
    };

    using enum lua::Member::Kind;
    // Objects gathered late in one round are there as arguments for members tried early in the
    // next.
    for (int round = 0; round < 3; ++round) {
        for (const lua::Member& member : State().Classes().Members()) {
            const bool callable = member.kind == Static || member.kind == Method;
            tryAll(member, member.function,
                   member.kind == Constructor ? "construct"
                   : callable                 ? "call"
                                              : "read");
            tryAll(member, member.setter, "write");
        }
        // Work that the calls put off, such as destruction, tasks and timers, gets frames to run
        // in as well.
        test::StepFrames(2);
    }
    FrameLoop::Shutdown();
    test::TakeWarnings("");
    test::TakeErrors("");
}

}  // namespace
