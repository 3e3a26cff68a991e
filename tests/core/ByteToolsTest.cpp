/*
 * Pins down the byte order, hex formatting and UTF-8 decoding of ByteTools, mainly at the edges
 * where input is short, malformed or out of range.
 */
#include <gtest/gtest.h>

#include "core/tools/ByteTools.h"
#include "platform/base/Errors.h"

namespace {

using namespace engine;
using QXGAME::QXBoard::ByteTools;

TEST(ByteTools, ReversesAndWritesNumbers) {
    EXPECT_EQ(ByteTools::GetBigEndian(1), 16777216);
    EXPECT_EQ(ByteTools::GetBigEndian(std::uint16_t{0x1234}), 0x3412);
    // 1.0 is 0x3FF0000000000000; reversed, its two non-zero bytes come lowest.
    EXPECT_EQ(std::bit_cast<std::uint64_t>(ByteTools::GetBigEndian(1.0)), 0xF03Fu);

    Bytes bytes(4);
    ByteTools::WriteTo(bytes, 0, std::int16_t{-2});
    // The low bytes 4 and 3 fit and are written before the throw, so a failed write can leave part
    // of a value behind, as the final comparison shows.
    EXPECT_THROW(ByteTools::WriteTo(bytes, 2, 0x01020304), RangeError);
    for (const int offset : {-1, 4, INT32_MAX, INT32_MIN})
        EXPECT_THROW(ByteTools::WriteTo(bytes, offset, std::int64_t{0}), RangeError);
    EXPECT_EQ(bytes, (Bytes{0xFE, 0xFF, 4, 3}));
}

TEST(ByteTools, FormatsBytes) {
    const Bytes bytes{0x0A, 0xFF};
    for (const auto& [format, text] :
         {std::pair{"X2", "0AFF"}, {"x", "aff"}, {"D4", "00100255"}, {"X0", "AFF"}})
        EXPECT_EQ(ByteTools::ToHex(bytes, format), text);
    for (const char* format : {"Q", "X999999999", "X-1", "X}"})
        EXPECT_THROW(ByteTools::ToHex(bytes, format), FormatError);
    EXPECT_EQ(ByteTools::ToHex(bytes, 1, 1), "FF");
    // With a count of zero the offset is not held to the range, though 9 is past the end.
    EXPECT_EQ(ByteTools::ToHex(bytes, 9, 0), "");
    EXPECT_THROW(ByteTools::ToHex(bytes, 1, INT32_MAX), RangeError);
}

TEST(ByteTools, ReplacesBrokenText) {
    // One mark replaces each longest run that could have begun a character. E5 9B gives one; F4 90
    // would be beyond the last code point, so F4 and 90 give one each, and the cut-off F0 9F gives
    // a third.
    for (const auto& [bytes, text] : {std::pair{"é图😀", "é图😀"},
                                      {"\xE5\x9B!", "�!"},
                                      {"\xC0\x80", "��"},
                                      {"\xED\xA0\x80", "���"},
                                      {"\xF4\x90\xF0\x9F", "���"}})
        EXPECT_EQ(ByteTools::ToStr(AsBytes(bytes)), text);
    EXPECT_EQ(ByteTools::Utf8ToStr(AsBytes("a图"), 1, 3), "图");
    EXPECT_THROW(ByteTools::ToStr(AsBytes("abc"), 2, 2), ArgumentError);
    EXPECT_THROW(ByteTools::ToStr(AsBytes("abc"), 2, -1), ArgumentError);
}

}  // namespace
