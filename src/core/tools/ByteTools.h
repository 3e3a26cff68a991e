#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "platform/base/Bytes.h"

namespace QXGAME::QXBoard {

static_assert(std::endian::native == std::endian::little);

/// Helpers for building and reading binary payloads. Any thread.
class ByteTools {
public:
    ByteTools() = delete;

    /// The number with its bytes in reverse order.
    template <class Number>
    static Number GetBigEndian(Number value) {
        return swapByteOrder(value);
    }

    template <class Number>
    static Number GetLittleEndian(Number value) {
        return value;
    }

    /// Two upper-case digits for each byte.
    static std::string ToHex(std::uint8_t b);
    static std::string ToHex(engine::ByteView bytes);

    /// `format` is X, x or D, and optionally the least number of digits, up to 99. Throws FormatError.
    static std::string ToHex(engine::ByteView bytes, std::string_view format);

    /// Empty unless `count` is positive. Throws RangeError.
    static std::string ToHex(engine::ByteView bytes, int offset, int count);

    /// Broken UTF-8 becomes replacement characters. A slice outside the array is an ArgumentError.
    static std::string Utf8ToStr(engine::ByteView bytes);
    static std::string Utf8ToStr(engine::ByteView bytes, int index, int count);
    static std::string ToStr(engine::ByteView bytes) { return Utf8ToStr(bytes); }
    static std::string ToStr(engine::ByteView bytes, int index, int count) {
        return Utf8ToStr(bytes, index, count);
    }

    /// Stores the number least significant byte first. If it does not fit, the bytes that do are written
    /// before the RangeError.
    template <std::integral Number>
    static void WriteTo(std::span<std::uint8_t> bytes, int offset, Number num) {
        WriteBytes(bytes, offset, BytesOf(num));
    }

private:
    template <class Number>
    static auto BytesOf(Number value) {
        return std::bit_cast<std::array<std::uint8_t, sizeof(Number)>>(value);
    }

    template <class Number>
    static Number swapByteOrder(Number value) {
        auto bytes = BytesOf(value);
        std::ranges::reverse(bytes);
        return std::bit_cast<Number>(bytes);
    }

    static void WriteBytes(std::span<std::uint8_t> bytes, int offset, engine::ByteView source);
};

}  // namespace QXGAME::QXBoard
