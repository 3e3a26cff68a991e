#include "core/crypto/Base64.h"

#include <limits>

#include <openssl/evp.h>

#include "platform/base/Errors.h"

namespace QXGAME::QXBoard {
namespace {

/// OpenSSL counts in int, and the text is a third longer than the bytes.
int CheckedLength(std::size_t size) {
    if (size > std::numeric_limits<int>::max() / 2)
        throw engine::RangeError("too much data for Base64");
    return static_cast<int>(size);
}

}  // namespace

std::string ToBase64(engine::ByteView bytes) {
    const int length = CheckedLength(bytes.size());
    std::string text((bytes.size() + 2) / 3 * 4, '\0');
    EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), bytes.data(), length);
    return text;
}

engine::Bytes FromBase64(std::string_view text) {
    std::string digits(text);
    std::erase_if(digits, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
    const int length = CheckedLength(digits.size());

    // OpenSSL reads "=" as a zero wherever it stands, and passes over some trailing junk.
    const std::size_t padding = digits.ends_with("==") ? 2 : digits.ends_with('=') ? 1 : 0;
    engine::Bytes bytes(digits.size() / 4 * 3);
    if (length % 4 != 0 || digits.find('=') < digits.size() - padding ||
        EVP_DecodeBlock(bytes.data(), engine::AsBytes(digits).data(), length) != std::ssize(bytes))
        throw engine::FormatError("the text is not valid Base64");
    bytes.resize(bytes.size() - padding);
    return bytes;
}

}  // namespace QXGAME::QXBoard
