#include <fmt/core.h>
#include <gtest/gtest.h>

#include "platform/lua/State.h"
#include "platform/lua/Value.h"
#include "support/Folders.h"

namespace {

class Protobuf : public testing::Test {
protected:
    Protobuf() {
        Run(fmt::format("FOLDER, TEMP = [[{}]], [[{}]] dofile(FOLDER .. '/prelude.lua')",
                        test::SourcePath("tests/platform/lua/pb"), test::TempPath()));
    }

    void Run(std::string_view script) { EXPECT_TRUE(state_->RunChunk(engine::AsBytes(script), "test")); }

private:
    std::shared_ptr<engine::lua::State> state_ = engine::lua::State::Open();
};

TEST_F(Protobuf, AgreesWithProtocBothWays) {
    Run(R"lua(
        local function agree(type, text, value)
            local theirs = protoc("board2.proto --encode=" .. type, text)
            same(pb.decode(type, Engine.Bytes(theirs)), value)
            local ours = pb.encode(type, value)
            same(pb.tohex(ours), pb.tohex(theirs))
            same(protoc("board2.proto --decode=" .. type, ours), protoc("board2.proto --decode=" .. type, theirs))
        end
        pb.option "no_default_values"
        agree("board.All", [[
            i32: -2147483648 i64: -9223372036854775808 u32: 4294967295 u64: 18446744073709551615
            s32: -3 s64: 9223372036854775807 x32: 4294967295 x64: 9007199254740993 y32: -1 y64: -2
            f: 1.5 d: -0.1 b: true text: "棋" blob: "\000\377" card {suit: JOKER}
            packed: [-1, 300] words: ["", "b"] hand {} hand {rank: 2} scores {key: "a" value: 0}
            seats {key: -7 value {suit: HEARTS}} bid: 0 maybe: 0 suits: [HEARTS, 9] at {seconds: 5}]],
            {i32 = -2147483648, i64 = math.mininteger, u32 = 4294967295, u64 = -1,
             s32 = -3, s64 = math.maxinteger, x32 = 4294967295, x64 = 9007199254740993, y32 = -1, y64 = -2,
             f = 1.5, d = -0.1, b = true, text = "棋", blob = "\0\255", card = {suit = "JOKER"},
             packed = {-1, 300}, words = {"", "b"}, hand = {{}, {rank = 2}}, scores = {a = 0},
             seats = {[-7] = {suit = "HEARTS"}}, bid = 0, maybe = 0, suits = {"HEARTS", 9}, at = {seconds = 5}})
        agree("old.Player", "id: 0 role: HOST loose: [1, 2] tight: [3, 4] Extra {coins: 5} card {rank: 1}",
              {id = 0, role = "HOST", loose = {1, 2}, tight = {3, 4}, extra = {coins = 5}, card = {rank = 1}})
    )lua");
}

TEST_F(Protobuf, ReadsAndWritesExtensionsAsProtocDoes) {
    Run(R"lua(
        pb.load(descriptors "extensions.proto")
        local function agree(text, value)
            local theirs = protoc("extensions.proto --encode=x.P", text)
            same(pb.decode("x.P", theirs), value)
            same(pb.tohex(pb.encode("x.P", value)), pb.tohex(theirs))
        end
        agree('d: 1 [x.ext]: 7 [x.tags]: "a" [x.tags]: "b"', {d = 1, ext = 7, tags = {"a", "b"}})
        -- An extension whose name a field has goes by its full name.
        agree('[x.Q.q] {level: 2} [x.Q.d]: "q" d: 3', {d = 3, ["x.Q.d"] = "q", q = {level = 2}})

        same({pb.field("x.P", "ext")}, {"ext", 100, "int32", nil, "optional"})
        same({pb.field("x.P", 101)}, {"tags", 101, "string", nil, "repeated"})
        same({pb.field("x.P", 102)}, {"x.Q.d", 102, "string", nil, "optional"})
        same({pb.field("x.P", "d")}, {"d", 1, "int32", nil, "optional"})
        same({pb.field("x.P", "x.ext"), pb.field("x.P", 104), pb.field("x.Q", 100)}, {})
        local names = {}
        for name in pb.fields "x.P" do names[#names + 1] = name end
        same(names, {"d", "ext", "tags", "x.Q.d", "q"})
        same(pb.defaults "x.P", {d = 0, ext = 0, tags = {}, ["x.Q.d"] = ""})

        for _, case in ipairs {{"ext", "7"}, {"ext", 1 << 40}, {"tags", "a"}, {"tags", {1}}, {"q", {level = {}}}} do
            fails("pb.encode: field x.", pb.encode, "x.P", {[case[1]] = case[2]})
        end
        same(pb.encode("x.P", {["x.ext"] = 1, ["[x.ext]"] = 2, nope = 3}), "")

        math.randomseed(2)
        local data = pb.encode("x.P", {d = 1, ext = 7, tags = {"a", "b"}, q = {level = 1}, ["x.Q.d"] = "q"})
        for _ = 1, 500 do
            local at = math.random(#data)
            pcall(pb.decode, "x.P", data:sub(1, at - 1) .. string.char(math.random(0, 255)) .. data:sub(at + 1))
        end
    )lua");
}

TEST_F(Protobuf, OptionsShapeWhatIsDecoded) {
    Run(R"lua(
        same(pb.decode("board.Card", ""), {suit = "NONE", rank = 0})
        same(pb.decode("old.Player", "\8\1"), {id = 1})
        local all = pb.decode(".board.All", "")
        same({all.hand, all.scores, all.f, all.card, all.bid, all.maybe}, {{}, {}, 0.0})

        local player = {id = 0, name = "nobody", role = "GUEST", loose = {}, tight = {}}
        same(pb.defaults "old.Player", player)
        pb.option "use_default_values"
        same(pb.decode("old.Player", ""), player)

        pb.option "no_default_values"; pb.option "enum_as_value"; pb.option "int64_as_string"
        local wide = {i64 = "-5", u64 = "18446744073709551615", u32 = 7, suits = {-1}, seats = {["3"] = {}}}
        same(pb.decode("board.All", pb.encode("board.All", wide)), wide)
        fails("enum_as_name, enum_as_value", pb.option, "other")
    )lua");
}

TEST_F(Protobuf, DescribesTheLoadedTypes) {
    Run(R"lua(
        same({pb.type "board.Card"}, {".board.Card", "Card", "message"})
        same({pb.field("old.Player", 2)}, {"name", 2, "string", "nobody", "optional"})
        same({pb.field("board.All", "say")}, {"say", 23, "string", nil, "optional", "choice"})
        same({pb.enum("board.Suit", "JOKER"), pb.enum("board.Suit", 1)}, {-1, "HEARTS"})
        same({pb.type "No", pb.field("board.Card", 9), pb.enum("board.Suit", 9), pb.enum("No", 1)}, {})

        local kinds, fields = {}, {}
        for name, _, kind in pb.types() do kinds[name] = kind end
        same({kinds[".old.Player.Role"], kinds[".board.All.ScoresEntry"]}, {"enum", "map"})
        for name, _, type, _, label in pb.fields "old.Player" do
            fields[name] = label .. " " .. type
            pb.clear()
        end
        same({fields.id, fields.tight, fields.card}, {"required int32", "packed int32", "optional .board.Card"})
        same(pb.types()(), nil)
    )lua");
}

TEST_F(Protobuf, LoadsFilesInAnyOrderAndReplacesThem) {
    Run(R"lua(
        pb.clear()
        pb.load(descriptors "board2.proto")
        fails("board2.proto waits for its import board3.proto", pb.encode, "old.Player", {})
        pbio.dump(TEMP .. "/board3.pb", descriptors "board3.proto")
        assert(pb.loadfile(TEMP .. "/board3.pb"))
        same(pb.encode("old.Player", {id = 1}), "\8\1")

        pb.load((SET:gsub("rank", "pips")))
        same(pb.decode("old.Player", "\66\2\16\1").card.pips, 1)
        fails("already defined", pb.load, (SET:gsub("Tree", "Card")))
        fails("already defined", pb.load, (SET:gsub("board2", "board9")))
        assert(pb.type "board.Tree" and pb.field("board.Card", "pips"))
    )lua");
}

TEST_F(Protobuf, BadValuesAreErrorsThatNameTheField) {
    Run(R"lua(
        for _, case in ipairs {
            {"i32", 1 << 31}, {"i32", 1.5}, {"i32", "1"}, {"u32", -1}, {"i64", 2.0 ^ 63}, {"i64", 0 / 0},
            {"u64", "-1"}, {"i64", "1x"}, {"f", 1e300}, {"b", 1}, {"text", 5}, {"text", "\255"}, {"card", 1},
            {"packed", 1}, {"packed", {true}}, {"suits", {"CLUBS"}}, {"scores", "x"},
        } do
            fails("pb.encode: field board.All." .. case[1], pb.encode, "board.All", {[case[1]] = case[2]})
        end
        fails("ScoresEntry.key", pb.encode, "board.All", {scores = {1}})
        fails("same oneof", pb.encode, "board.All", {bid = 1, say = ""})
        fails("has no value 9", pb.encode, "old.Player", {role = 9})
    )lua");
}

TEST_F(Protobuf, NoArgumentsCrashAFunction) {
    Run(R"lua(
        local values = table.pack(nil, true, -1, 2 ^ 70, "", "board.All", "vsc", {}, print, io.stdout,
                                  Engine.Bytes(0), buffer.new "x", slice.new "\1x")
        for name, module in pairs {pb = pb, ["pb.conv"] = conv, ["pb.buffer"] = buffer, ["pb.slice"] = slice} do
            for key, member in pairs(module) do
                for first = 1, values.n do
                    for second = 1, values.n do
                        pb.load(SET)
                        local ok, message = pcall(member, values[first], values[second])
                        assert(ok or message:find(name .. "." .. key .. ": ", 1, true), message)
                    end
                end
            end
        end
        fails("pb.buffer.pack: pb.buffer expected", buffer.new().pack, "v", 1)
    )lua");
}

TEST_F(Protobuf, CutAndRandomDataIsAnErrorOrHarmless) {
    Run(R"lua(
        local data = pb.encode("board.All", {hand = {{rank = 300}}})
        for length = 1, #data - 1 do fails("pb.decode", pb.decode, "board.All", data:sub(1, length)) end
        fails("pb.load", pb.load, SET:sub(1, -2))
        fails("pb.load", pb.load, data)

        local deep = ""
        for _ = 1, 500 do deep = buffer.pack("vs", 10, deep) end
        fails("pb.decode", pb.decode, "board.Tree", deep)

        math.randomseed(1)
        local function damaged(bytes)
            local at = math.random(#bytes)
            return bytes:sub(1, at - 1) .. string.char(math.random(0, 40)) .. bytes:sub(at + 1)
        end
        data = pb.encode("board.All", {text = "t", seats = {{rank = 1}}, packed = {1, 2}, d = 1, say = "s"})
        for _ = 1, 500 do
            pb.clear()
            pcall(pb.load, damaged(SET))
            for name in pb.types() do pcall(pb.decode, name, damaged(data)) end
        end
    )lua");
}

TEST_F(Protobuf, EndlessTablesAreErrors) {
    Run(R"lua(
        local loop = {}
        loop.branches = {loop}
        fails("contains itself", pb.encode, "board.Tree", loop)

        local shared = {leaf = ("x"):rep(1 << 24)}
        for _ = 1, 60 do shared = {left = shared, right = shared} end
        fails("too large", pb.encode, "board.Tree", shared)

        local again = {}
        local root = again
        for _ = 1, 90 do root = {left = root} end
        setmetatable(again, {__index = function() return pb.encode("board.Tree", root) end})
        fails("nested too deeply", pb.encode, "board.Tree", root)
        same(pb.encode("board.Tree", {left = {}}), "\10\0")
    )lua");
}

TEST_F(Protobuf, ScriptsMayRunInTheMiddleOfACall) {
    Run(R"lua(
        local meddler = setmetatable({}, {__index = function(_, key)
            pb.clear()
            collectgarbage()
            return key == "rank" and 7 or nil
        end})
        same(pb.tohex(pb.encode("board.All", {card = meddler, bid = 1})), "82 01 02 10 07 B0 01 01")

        -- Finalisers run wherever Lua allocates.
        pb.load(SET)
        local hand = {}
        for i = 1, 2000 do hand[i] = {rank = i} end
        local data = pb.encode("board.All", {hand = hand})
        local words, finalised = slice.new(buffer.pack("s", ("w"):rep(5000)):rep(200)), 0
        local function during(action, finaliser)
            collectgarbage("incremental", 110, 400)
            collectgarbage()
            setmetatable({}, {__gc = function() finaliser(); finalised = finalised + 1 end})
            return action()
        end
        same(during(function() return pb.decode("board.All", data) end, pb.clear).hand[2000].rank, 2000)
        local format = ("s"):rep(200)
        same(#during(function() return select(-1, words:unpack(format)) end, function() words:reset "" end), 5000)
        same({finalised, #words}, {2, 0})
    )lua");
}

TEST_F(Protobuf, BuffersAndSlicesSpeakEveryFormat) {
    Run(R"lua(
        for _, case in ipairs {
            {"v", 300, "AC 02"}, {"d", 1, "01 00 00 00"}, {"q", 1, "01 00 00 00 00 00 00 00"},
            {"s", "hi", "02 68 69"}, {"b", true, "01"}, {"f", 1.0, "00 00 80 3F"},
            {"F", 1.0, "00 00 00 00 00 00 F0 3F"}, {"i", -1, "FF FF FF FF FF FF FF FF FF 01"}, {"j", -2, "03"},
            {"u", 4294967295, "FF FF FF FF 0F"}, {"x", 4294967295, "FF FF FF FF"}, {"y", -1, "FF FF FF FF"},
            {"I", 1 << 35, "80 80 80 80 80 01"}, {"J", math.mininteger, "FF FF FF FF FF FF FF FF FF 01"},
            {"U", 128, "80 01"}, {"X", 1 << 56, "00 00 00 00 00 00 00 01"}, {"Y", -2, "FE FF FF FF FF FF FF FF"},
        } do
            local packed = buffer.new():pack(case[1], case[2])
            same(packed:tohex(), case[3])
            same(slice.unpack(packed, case[1]), case[2])
            fails("pb.slice.unpack", slice.unpack, packed:result():sub(1, -2), case[1])
        end

        local out = buffer.new("\1"):pack("scv", buffer.pack("vs", 16, "in"), "raw", 9)
        fails("missing", out.pack, out, "vv", 1)
        local from = slice.new(out)
        same({from:unpack "v", from:enter():level(), #from, from:unpack "v"}, {1, 2, 4, 16})
        fails("left", from.unpack, from, "sf")
        same({from:result(), from:leave():unpack("cv", 3)}, {"\2in", "raw", 9})
        fails("not entered", from.leave, from)
        same({#from:reset(), #out:reset(), pb.decode("board.Card", from:reset "\16\5").rank}, {10, 0, 5})
    )lua");
}

TEST_F(Protobuf, ConvertsNumbersAndUsesFiles) {
    Run(R"lua(
        for _, case in ipairs {
            {"int32", -1, -1}, {"uint32", 4294967295, 4294967295}, {"sint32", -2147483648, 4294967295},
            {"sint64", math.maxinteger, -2}, {"float", 1.0, 0x3F800000}, {"double", -2.0, 0xC000000000000000},
        } do
            same({conv["encode_" .. case[1]](case[2]), conv["decode_" .. case[1]](case[3])}, {case[3], case[2]})
        end
        same(conv.decode_int32(0xFFFFFFFF), -1)

        assert(pbio.dump(TEMP .. "/file", "a\0", buffer.new "b", slice.new "c", Engine.Bytes "d"))
        same(pbio.read(TEMP .. "/file"), "a\0bcd")
        local nothing, message = pbio.read(TEMP .. "/none")
        assert(nothing == nil and message:find "none")
    )lua");
    testing::internal::CaptureStdout();
    Run("assert(pbio.write('a', buffer.new 'b'))");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "ab");
}

}  // namespace
