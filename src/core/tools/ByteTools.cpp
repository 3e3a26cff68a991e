/*
 * Turns bytes into hexadecimal, decimal or UTF-8 text and copies numbers into byte arrays. The
 * overloads that take a slice check it against the array and then pass the part on to the
 * whole-array versions or the decoder.
 */
#include "core/tools/ByteTools.h"

#include <charconv>
#include <iterator>

#include <fmt/core.h>

#include "core/tools/TextEncoding.h"
#include "platform/base/Errors.h"

namespace QXGAME::QXBoard {
namespace {

// The error type is a parameter because the callers report a bad slice differently: RangeError for
// hex and writing, ArgumentError for text.
template <class Error>
void CheckSlice(std::size_t size, int offset, int count) {
    // The sum is taken in 64 bits, since offset 2147483647 plus count 1 would overflow an int.
    if (offset < 0 || count < 0 || std::int64_t{offset} + count > static_cast<std::int64_t>(size))
        throw Error(fmt::format("{} bytes at offset {} lie outside an array of {}", count, offset, size));
}

/// Turns "X2" into "{:02X}".
std::string BytePattern(std::string_view format) {
    // An empty format counts as D. Upper-case D is lowered because fmt knows only d, while X and x
    // stay distinct.
    const char kind = format.empty() ? 'd' : format[0] == 'D' ? 'd' : format[0];
    const std::string_view digits = format.substr(format.empty() ? 0 : 1);
    if ((kind != 'X' && kind != 'x' && kind != 'd') || digits.size() > 2 ||
        digits.find_first_not_of("0123456789") != digits.npos)
        throw engine::FormatError(
            fmt::format("\"{}\" is no byte format: use X, x or D, and a width of up to 99", format));
    int width = 0;
    std::from_chars(digits.begin(), digits.end(), width);
    // Without digits the width stays 0 and is raised to 1, so "X" gives "{:01X}"; "D3" gives
    // "{:03d}", which prints 7 as 007.
    return fmt::format("{{:0{}{}}}", std::max(width, 1), kind);
}

}  // namespace

std::string ByteTools::ToHex(std::uint8_t b) {
    return ToHex(engine::ByteView(&b, 1));
}

std::string ByteTools::ToHex(engine::ByteView bytes) {
    constexpr std::string_view kDigits = "0123456789ABCDEF";
    std::string text;
    text.reserve(2 * bytes.size());
    for (const std::uint8_t byte : bytes) {
        // The high half comes first: 175 splits into 10 and 15 and gives "AF".
        text += kDigits[byte >> 4];
        text += kDigits[byte & 15];
    }
    return text;
}

std::string ByteTools::ToHex(engine::ByteView bytes, std::string_view format) {
    const std::string pattern = BytePattern(format);
    std::string text;
    // No separator is written, so with "D" the bytes 7 and 12 become "712".
    for (const unsigned byte : bytes)
        fmt::format_to(std::back_inserter(text), fmt::runtime(pattern), byte);
    return text;
}

std::string ByteTools::ToHex(engine::ByteView bytes, int offset, int count) {
    // Comes before the check, so an empty request succeeds whatever the offset.
    if (count <= 0)
        return {};
    CheckSlice<engine::RangeError>(bytes.size(), offset, count);
    return ToHex(bytes.subspan(offset, count));
}

std::string ByteTools::Utf8ToStr(engine::ByteView bytes) {
    return DecodeUtf8(bytes);
}

std::string ByteTools::Utf8ToStr(engine::ByteView bytes, int index, int count) {
    // Unlike ToHex, this rejects a negative count, and checks the offset even when the count is 0.
    CheckSlice<engine::ArgumentError>(bytes.size(), index, count);
    return DecodeUtf8(bytes.subspan(index, count));
}

void ByteTools::WriteBytes(std::span<std::uint8_t> bytes, int offset, engine::ByteView source) {
    // The guard keeps the subtraction from wrapping. Four bytes at offset 6 of 8 store two here,
    // and the check below then throws.
    if (offset >= 0 && offset < std::ssize(bytes))
        std::copy_n(source.begin(), std::min(source.size(), bytes.size() - offset), bytes.begin() + offset);
    CheckSlice<engine::RangeError>(bytes.size(), offset, static_cast<int>(source.size()));
}

}  // namespace QXGAME::QXBoard
