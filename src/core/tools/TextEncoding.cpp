/*
 * Turns bytes of uncertain encoding into UTF-8 text. DecodeUtf8 checks byte by byte against the
 * ranges from SequenceOf and replaces what does not fit. DecodeTextFile looks for a byte-order
 * mark and either sends the rest to DecodeUnits or keeps the bytes unchecked.
 */
#include "core/tools/TextEncoding.h"

#include <bit>

#include <boost/locale/encoding_utf.hpp>

#include "platform/base/Strings.h"

namespace QXGAME::QXBoard {
namespace {

/// What may follow a first byte. The narrow ranges rule out overlong forms, surrogates and codes past
/// U+10FFFF.
struct Sequence {
    std::size_t length;
    std::uint8_t secondMin = 0x80;
    std::uint8_t secondMax = 0xBF;
};

Sequence SequenceOf(std::uint8_t first) {
    if (first < 0x80)
        return {1};
    // Length 0 marks a byte that cannot begin a sequence. DecodeUtf8 has always read one byte by
    // then, so the lengths differ and that byte is replaced.
    if (first < 0xC2 || first > 0xF4)
        return {0};
    switch (first) {
        case 0xE0:
            return {3, 0xA0, 0xBF};
        case 0xED:
            return {3, 0x80, 0x9F};
        case 0xF0:
            return {4, 0x90, 0xBF};
        case 0xF4:
            return {4, 0x80, 0x8F};
        default:
            // The leading one bits give the length: 0xC3 has two, 0xE2 three and 0xF1 four.
            return {static_cast<std::size_t>(std::countl_one(first))};
    }
}

template <class Unit>
std::string DecodeUnits(engine::ByteView bytes, std::endian order) {
    // The division drops an incomplete unit at the end: 5 bytes of UTF-16 make 2 units.
    std::basic_string<Unit> units(bytes.size() / sizeof(Unit), 0);
    for (std::size_t i = 0; i < units.size() * sizeof(Unit); ++i) {
        const std::size_t place = i % sizeof(Unit);
        // Shifting makes the result independent of the machine's byte order. Big-endian 20 AC is
        // shifted by 8 and 0, giving 0x20AC.
        const std::size_t shift = 8 * (order == std::endian::little ? place : sizeof(Unit) - 1 - place);
        units[i / sizeof(Unit)] |= static_cast<Unit>(std::uint32_t{bytes[i]} << shift);
    }
    return boost::locale::conv::utf_to_utf<char>(units);
}

}  // namespace

std::string DecodeUtf8(engine::ByteView bytes) {
    std::string text;
    text.reserve(bytes.size());
    while (!bytes.empty()) {
        auto [length, min, max] = SequenceOf(bytes[0]);
        std::size_t good = 1;
        // Stops at the first byte that does not fit and leaves it for the next round: E2 82 41
        // becomes one U+FFFD and then "A". Only the second byte has a special range.
        for (; good < length && good < bytes.size() && bytes[good] >= min && bytes[good] <= max; ++good) {
            min = 0x80;
            max = 0xBF;
        }
        text += good == length ? engine::AsText(bytes.first(good)) : "\uFFFD";
        bytes = bytes.subspan(good);
    }
    return text;
}

std::string DecodeTextFile(engine::ByteView bytes) {
    using namespace std::string_view_literals;
    const std::string_view text = engine::AsText(bytes);
    // Must precede the UTF-16 test, because this mark begins with the UTF-16 one, FF FE. The sv
    // suffix keeps the zeros, at which a plain literal would end.
    if (text.starts_with("\xFF\xFE\0\0"sv))
        return DecodeUnits<char32_t>(bytes.subspan(4), std::endian::little);
    if (text.starts_with("\0\0\xFE\xFF"sv))
        return DecodeUnits<char32_t>(bytes.subspan(4), std::endian::big);
    if (text.starts_with("\xFF\xFE"))
        return DecodeUnits<char16_t>(bytes.subspan(2), std::endian::little);
    if (text.starts_with("\xFE\xFF"))
        return DecodeUnits<char16_t>(bytes.subspan(2), std::endian::big);
    return std::string(engine::WithoutByteOrderMark(text));
}

}  // namespace QXGAME::QXBoard
