#include <gtest/gtest.h>

#include "platform/lua/State.h"
#include "platform/lua/Value.h"

namespace {

class Cjson : public testing::Test {
protected:
    void Run(std::string_view script) {
        EXPECT_TRUE(state_->RunChunk(engine::AsBytes(script), "test"));
        EXPECT_TRUE(state_->RunChunk(engine::AsBytes(std::string_view("collectgarbage()")), "collect"));
    }

private:
    std::shared_ptr<engine::lua::State> state_ = engine::lua::State::Open();
};

constexpr std::string_view kPrelude = R"lua(
    cjson = require "cjson"
    function fails(text, action, ...)
        local ok, message = pcall(action, ...)
        assert(not ok, "no error: " .. text)
        assert(message:find(text, 1, true), message)
    end
)lua";

TEST_F(Cjson, RefusesWhatIsTooLargeAndGoesOn) {
    Run(kPrelude);
    Run(R"lua(
        local long = ("x"):rep(360 << 20)
        fails("cjson.encode: the value is too large", cjson.encode, long)
        fails("cjson.encode: the value is too large", cjson.new().encode, {long})
        fails("cjson.decode: the text is longer than 256 MiB", cjson.decode, '"' .. long .. '"')
    )lua");
    Run(R"lua(
        local long = ("x"):rep(300 << 20)
        fails("cjson.encode: the value is too large", cjson.encode, {long, long, long, long})
        fails("cjson.encode: the value is too large", cjson.encode, {[long:sub(1, 50 << 20)] = 1})
    )lua");
    // Nearly as large, and some of it escaped.
    Run(R"lua(
        local text = cjson.encode {("\1/"):rep(10 << 20), {("x"):rep(20 << 20)}}
        assert(#text == (100 << 20) + 9, #text)
        local back = cjson.decode(text)
        assert(#back[1] == 20 << 20 and back[1]:sub(1, 4) == "\1/\1/" and #back[2][1] == 20 << 20)
    )lua");
}

TEST_F(Cjson, GivesTheLibrarysTextUnderItsSettings) {
    Run(kPrelude);
    Run(R"lua(
        for _, case in ipairs {
            {{1, 2^53, 1.5, "a/\127\1\n\"\\", -0.0, cjson.null}, '[1,9.007199254741e+15,1.5,"a\\/\\u007f\\u0001\\n\\"\\\\",-0,null]'},
            {{[1] = true, [3] = false}, "[true,null,false]"}, {{}, "{}"}, {{a = {b = {}}}, '{"a":{"b":{}}}'},
            {{[1.5] = 1}, '{"1.5":1}'}, {"", '""'}, {1 / 3, "0.33333333333333"},
        } do
            assert(cjson.encode(case[1]) == case[2], cjson.encode(case[1]))
        end
        fails("excessively sparse array", cjson.encode, {[100] = 1})
        fails("type not supported", cjson.encode, {print})
        fails("expected 1 argument", cjson.encode, 1, 2)

        cjson.encode_number_precision(3)
        cjson.encode_sparse_array(true)
        assert(cjson.encode({123456, [3e9] = 1}) == '{"1":1.23e+05,"3e+09":1}' or
               cjson.encode({123456, [3e9] = 1}) == '{"3e+09":1,"1":1.23e+05}')
        assert(cjson.encode({[100] = 1}) == '{"100":1}')
        assert(cjson.new().encode(1 / 3) == "0.33333333333333")
    )lua");
}

TEST_F(Cjson, EndlessAndDeepValuesAreErrors) {
    Run(kPrelude);
    Run(R"lua(
        local loop = {}
        loop[1] = {loop}
        fails("excessive nesting", cjson.encode, loop)
        local shared = {("x"):rep(1 << 20)}
        for _ = 1, 60 do shared = {shared, shared} end
        fails("too large", cjson.encode, shared)
        cjson.encode_sparse_array(false, 0)
        fails("too large", cjson.encode, {[math.maxinteger >> 32] = 1})
        fails("too large", cjson.encode, {[3e9] = 1, [(1 << 31) - 1] = 1})

        cjson.encode_max_depth(10000)
        cjson.decode_max_depth(10000)
        local deep = {}
        for _ = 2, 10000 do deep = {deep} end
        local text = cjson.encode(deep)
        assert(text == ("["):rep(9999) .. "{}" .. ("]"):rep(9999))
        assert(cjson.encode(cjson.decode(text)) == text)
        fails("excessive nesting", cjson.encode, {deep})
        fails("too many nested data structures", cjson.decode, "[" .. text .. "]")
    )lua");
}

TEST_F(Cjson, SettingsTakeOnlyWhatTheLibraryKeepsWhole) {
    Run(kPrelude);
    // The library would keep the low 32 bits of an integer: the first value became a depth of 1000000,
    // after which a deep text or table crashed the process.
    Run(R"lua(
        local depth = "the depth must be an integer from 1 to 10000"
        for _, module in ipairs {cjson, cjson.new()} do
            for _, case in ipairs {
                {"encode_max_depth", depth}, {"decode_max_depth", depth},
                {"encode_number_precision", "the precision must be an integer from 1 to 14"},
            } do
                local name, refusal = case[1], "cjson." .. case[1] .. ": " .. case[2]
                local before = module[name]()
                for _, wrong in ipairs {-(1 << 32) + 10, (1 << 32) + 10, math.mininteger, math.maxinteger,
                                        0, -1, 10001, 1.5, 2^63, -2^63, 0 / 0, math.huge, "5x", {}, true} do
                    fails(refusal, module[name], wrong)
                    assert(module[name]() == before, name)
                end
                fails("cjson." .. name .. ": expected at most 1 argument", module[name], 5, 5)
                assert(module[name](nil) == before and module[name](5.0) == 5 and module[name]("7") == 7)
            end
            for _, case in ipairs {
                {{"maybe"}, 'argument #1 must be true, false, "on" or "off"'},
                {{true, (1 << 32) + 2}, "the ratio must be an integer from 0 to 31"},
                {{true, 2, -1}, "the safe length must be an integer from 0 to 2147483647"},
                {{true, 2, 10, 1}, "expected at most 3 arguments"},
            } do
                fails("cjson.encode_sparse_array: " .. case[2], module.encode_sparse_array, table.unpack(case[1]))
            end
            assert(select(2, module.encode_sparse_array("on", 3)) == 3)
            fails("cjson.encode: expected 1 argument, got 2", module.encode, 1, 2)
            fails("cjson.decode: expected 1 argument, got 0", module.decode)
            fails("cjson.decode: expected a string, got table", module.decode, {})
            assert(module.decode(12) == 12)
        end

        pcall(cjson.decode_max_depth, -(1 << 32) + 1000000)
        pcall(cjson.encode_max_depth, -(1 << 32) + 1000000)
        fails("too many nested data structures", cjson.decode, ("["):rep(900000) .. ("]"):rep(900000))
        local deep = {}
        for _ = 1, 500000 do deep = {deep} end
        fails("excessive nesting", cjson.encode, deep)
    )lua");
}

// The library counts an array's items times the ratio in int: with a ratio of 1000 a dense array of 2,200,000
// items was refused as too sparse, and with convert on and a ratio of 2^31 - 1, {1, 2} became an object.
TEST_F(Cjson, EverySparseRatioThatIsTakenGivesTheRightText) {
    Run(kPrelude);
    Run(R"lua(
        local dense = {}
        for index = 1, 2200000 do dense[index] = 1 end
        local denseText = "[" .. ("1,"):rep(#dense - 1) .. "1]"
        for _, module in ipairs {cjson, cjson.new()} do
            for _, ratio in ipairs {32, 1000, 1 << 30, (1 << 31) - 1} do
                fails("cjson.encode_sparse_array: the ratio must be an integer from 0 to 31",
                      module.encode_sparse_array, true, ratio)
                assert(select(2, module.encode_sparse_array()) == 2)
            end
            for _, case in ipairs {
                {{false, 31}, dense, denseText},
                {{false, 31, 0}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, "[1,2,3,4,5,6,7,8,9,10,11]"},
                {{true, 31, 0}, {1, 2}, "[1,2]"},
                {{true, 31, 0}, {[31] = 1}, "[" .. ("null,"):rep(30) .. "1]"},
                {{true, 31, 0}, {[32] = 1}, '{"32":1}'},
                {{false, 31, 0}, {[32] = 1}, "excessively sparse array"},
                {{false, 31, 40}, {[40] = 1}, "[" .. ("null,"):rep(39) .. "1]"},
                {{false, 0, 0}, {[40] = 1}, "[" .. ("null,"):rep(39) .. "1]"},
            } do
                module.encode_sparse_array(table.unpack(case[1]))
                local ok, text = pcall(module.encode, case[2])
                assert((ok and text or text:match("excessively sparse array")) == case[3], text:sub(1, 80))
            end
            module.encode_sparse_array(false, 2, 10)
        end
    )lua");
}

// The library's functions were called through Lua, so that a hook saw them: called directly, the setter took
// this value as a depth of 1,000,000, and the decode that followed overflowed the native stack.
TEST_F(Cjson, AHookGetsNoFunctionOfTheLibrary) {
    Run(kPrelude);
    Run(R"lua(
        local calls, got = 0, {}
        debug.sethook(function()
            local info = debug.getinfo(2, "fS")
            if info.what == "C" then calls = calls + 1 end
            if info.what == "C" and info.func ~= debug.sethook then got[#got + 1] = info.func end
        end, "c")
        cjson.decode_max_depth(5)
        debug.sethook()
        assert(calls == 2 and #got == 0, #got)
        assert(cjson.decode_max_depth() == 5)
        fails("too many nested data structures", cjson.decode, ("["):rep(1000000) .. ("]"):rep(1000000))
    )lua");
}

// Finalisers that ran while cjson.new() allocated found the library's own `new` on the stack, whose modules
// had no checks.
TEST_F(Cjson, FinalisersDuringNewGetNoFunctionOfTheLibrary) {
    Run(kPrelude);
    Run(R"lua(
        local found, guards = {}, 0
        local function look()
            for level = 2, math.huge do
                local info = debug.getinfo(level, "nS")
                if info.what == "main" then return end
                if info.what == "C" and info.name == "new" then guards = guards + 1 end
                if info.what == "C" then found[#found + 1] = debug.getinfo(level, "f").func end
            end
        end
        for _ = 1, 1000 do
            for _ = 1, 20 do setmetatable({}, {__gc = look}) end
            cjson.new()
        end
        assert(guards > 0 and #found == 0, #found)
        fails("the depth must be an integer from 1 to 10000", cjson.new().decode_max_depth, -(1 << 32) + 1000000)
    )lua");
}

// Neither a call or return hook, nor a finaliser, nor an error handler, in the main thread or in a coroutine,
// finds at any level a native function that the script could not reach without them. Line and count hooks
// fire in Lua functions only, and finalisers run without hooks.
TEST_F(Cjson, NoWayInFindsTheLibrarysOwnFunctions) {
    Run(kPrelude);
    Run(R"lua(
        local guards, modules = {}, {}
        local function remember(module)
            modules[#modules + 1] = module
            for _, value in pairs(module) do guards[value] = true end
            return module
        end
        local found, ways = {}, {}
        local function see(value, way)
            if type(value) == "function" and debug.getinfo(value, "S").what == "C" then
                found[value] = found[value] or way
            end
        end
        -- Level 1 is this function, 2 the hook, finaliser or handler, 3 what it interrupted.
        local function look(way)
            for level = 2, math.huge do
                local info = debug.getinfo(level, "fS")
                if not info or info.what == "main" then return end
                see(info.func, way)
                if level == 3 and info.what == "C" then ways[way] = true end
                for index = 1, math.huge do
                    local name, value = debug.getlocal(level, index)
                    if not name then break end
                    see(value, way)
                end
            end
        end
        local function finalise() look("finaliser") end
        local function handle(message) look("handler") return message end
        -- Made beforehand, so that the hooks meet only the calls of the modules.
        local texts = {}
        for round = 1, 30 do texts[round] = ("x"):rep(100 * round) end
        local function calls()
            for round = 1, 30 do
                for index = 1, 2 do
                    local module = modules[index] or remember(cjson.new())
                    for _ = 1, 10 do setmetatable({}, {__gc = finalise}) end
                    module.encode_max_depth(50)
                    module.decode_max_depth()
                    module.encode_number_precision(14)
                    module.encode_sparse_array(false, 2, 10)
                    module.encode({1, {a = "b"}, [4] = texts[round]})
                    module.decode('[1, {"a": "b"}, "' .. texts[round] .. '"]')
                    xpcall(module.encode, handle, {print})
                    xpcall(module.decode, handle, "[1, ")
                    remember(module.new())
                end
            end
        end
        remember(cjson)
        for _, kind in ipairs {"c", "r"} do
            local hook = function() look(kind) end
            debug.sethook(hook, kind)
            calls()
            debug.sethook()
            local thread = coroutine.create(calls)
            debug.sethook(thread, hook, kind)
            assert(coroutine.resume(thread))
        end
        collectgarbage()

        local reachable = {}
        for _, value in pairs(_G) do
            reachable[value] = true
            for _, field in pairs(type(value) == "table" and value or {}) do reachable[field] = true end
        end
        for value, way in pairs(found) do assert(reachable[value] or guards[value], way) end
        for _, way in ipairs {"c", "r", "finaliser", "handler"} do assert(ways[way], way) end
    )lua");
}

// A call hook that fired inside cjson.encode, after the host had estimated the value, could put into it a
// string that the estimate refuses: a text beyond 256 MiB, or past 357 MiB a write beyond the library's
// buffer.
TEST_F(Cjson, NoScriptRunsBetweenTheEstimateAndTheEncoding) {
    Run(kPrelude);
    Run(R"lua(
        local long = ("x"):rep(48 << 20)
        fails("cjson.encode: the value is too large", cjson.encode, {long})
        local value = {"short"}
        debug.sethook(function()
            local info = debug.getinfo(2, "nr")
            if info.name ~= "encode" and info.name ~= "sethook" and info.ntransfer == 1 then
                value[1] = long
            end
        end, "c")
        local text = cjson.encode(value)
        debug.sethook()
        assert(text == '["short"]', #text)
    )lua");
}

}  // namespace
