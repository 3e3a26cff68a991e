/*
 * Drives the Lua side of ByteBuffer through scripts, checking the bytes that writers produce, what
 * the matching readers give back, and the errors raised on misuse. A buffer made without arguments
 * is for writing, and one made from bytes is read from the front.
 */
#include "support/lua/LuaTest.h"

namespace {

using ByteBufferTest = test::LuaTest;
using testing::HasSubstr;

TEST_F(ByteBufferTest, WritesAndReadsTheWireLayout) {
    // Two byte orders meet here: Short 0xFF34 leaves low byte first as 34 FF, while Float 1.0
    // leaves high byte first as 3F 80 00 00. String has a two-byte length in front and Bytes a
    // four-byte one. PB has none, so its reader must be told the size.
    Run(R"lua(
        local hex = require("pb").tohex
        for _, case in ipairs {
            {"Byte", 255, "FF"}, {"Short", 0xFF34, "34 FF"}, {"Int", -2, "FE FF FF FF"},
            {"Long", math.mininteger + 1, "01 00 00 00 00 00 00 80"},
            {"Float", 1.0, "3F 80 00 00"}, {"Double", 1.0, "3F F0 00 00 00 00 00 00"},
            {"String", "", "00 00"}, {"String", "棋", "03 00 E6 A3 8B"},
            {"Bytes", "", "00 00 00 00"}, {"Bytes", "\0\255", "02 00 00 00 00 FF"}, {"PB", "ab", "61 62"},
        } do
            local kind, value, wire = table.unpack(case)
            local writer = ByteBuffer()
            writer["Write" .. kind](writer, value)
            writer:Flush()
            assert(hex(writer:ToBytes()) == wire, kind)
            writer:WriteByte(7)

            local reader = ByteBuffer(writer:ToBytes())
            local read = kind == "PB" and reader:ReadPB(2) or reader["Read" .. kind](reader)
            assert((type(read) == "userdata" and read:ToString() or read) == value, kind)
            assert(reader:ReadByte() == 7)
        end
    )lua");
}

TEST_F(ByteBufferTest, CountedFieldsAreShortAndNumbersFailAtTheEnd) {
    // A length of 2147483647 with two bytes behind it yields those two, but a number that lacks
    // bytes fails and uses up the rest, so ReadPB(3) then gets nothing. 65535 is the longest
    // string its two-byte length can hold, and a refused string leaves the writer empty.
    Run(R"lua(
        assert(ByteBuffer("\255\255\255\127ab"):ReadBytes():ToString() == "ab")
        assert(ByteBuffer("\9\0ab"):ReadString() == "ab")
        local reader = ByteBuffer("abc")
        assert(not pcall(reader.ReadInt, reader) and #reader:ReadPB(3) == 0)

        local writer = ByteBuffer(nil)
        assert(not pcall(writer.WriteString, writer, ("x"):rep(65536)) and #writer:ToBytes() == 0)
        writer:WriteString(("x"):rep(65535))
        assert(#ByteBuffer(writer:ToBytes()):ReadString() == 65535)
    )lua");
}

TEST_F(ByteBufferTest, MisuseIsAnErrorThatNamesTheMember) {
    // Left global because the calls below run as separate chunks that could not see a local.
    Run("closed = ByteBuffer() closed:Close()");
    for (const auto& [buffer, member, arguments] : std::initializer_list<std::array<std::string, 3>>{
             {"ByteBuffer()", "ReadByte", ""},
             {"ByteBuffer()", "WriteBytes", "nil"},
             {"ByteBuffer()", "WriteString", "nil"},
             {"ByteBuffer()", "WriteShort", "65536"},
             {"ByteBuffer('a')", "WriteByte", "1"},
             {"ByteBuffer('a')", "ToBytes", ""},
             {"ByteBuffer('a')", "ReadPB", "-1"},
             {R"(ByteBuffer('\255\255\255\255'))", "ReadBytes", ""},
             {"closed", "WriteByte", "1"},
             {"closed", "Close", ""},
         })
        EXPECT_THAT(ErrorOf(buffer + ":" + member + "(" + arguments + ")"),
                    HasSubstr("ByteBuffer." + member));
}

}  // namespace
