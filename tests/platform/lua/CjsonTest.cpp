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

        fails("cjson.encode_max_depth: the depth is at most 10000", cjson.encode_max_depth, 10001)
        fails("cjson.decode_max_depth: the depth is at most 10000", cjson.new().decode_max_depth, "1e6")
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

}  // namespace
