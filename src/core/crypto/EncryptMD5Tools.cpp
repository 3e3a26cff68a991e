/*
 * Feeds bytes to OpenSSL's MD5 and returns the digest as hexadecimal text. The two in-memory
 * overloads go through DigestOf, while the stream overload drives a Digest itself, block by block,
 * so that the stream is not held in memory whole. Either way the order is to construct, call Add
 * as often as needed, then call Finish once.
 */
#include "core/crypto/EncryptMD5Tools.h"

#include <array>
#include <istream>
#include <memory>

#include <boost/locale/encoding_utf.hpp>
#include <openssl/evp.h>

#include "core/tools/ByteTools.h"
#include "platform/base/Errors.h"
#include "platform/base/Strings.h"

namespace {

class Digest {
public:
    Digest() { Check(context_ && EVP_DigestInit_ex(context_.get(), EVP_md5(), nullptr)); }

    void Add(const void* data, std::size_t size) { Check(EVP_DigestUpdate(context_.get(), data, size)); }

    // Ends the digest: OpenSSL allows no further Add on this context afterwards.
    std::string Finish() {
        std::array<std::uint8_t, 16> digest;
        Check(EVP_DigestFinal_ex(context_.get(), digest.data(), nullptr));
        return QXGAME::QXBoard::ByteTools::ToHex(digest);
    }

private:
    static void Check(bool succeeded) {
        if (!succeeded)
            throw engine::StateError("the MD5 digest failed");
    }

    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context_{EVP_MD_CTX_new(), EVP_MD_CTX_free};
};

template <class Units>
std::string DigestOf(const Units& units) {
    Digest digest;
    // The size is in bytes, not units: two char16_t count as 4.
    digest.Add(units.data(), units.size() * sizeof(units[0]));
    return digest.Finish();
}

}  // namespace

std::string EncryptMD5Tools::Encrypt(std::string_view sText, Encoding encoding, bool uppercase) {
    using boost::locale::conv::utf_to_utf;
    const std::string digits = encoding == Encoding::UTF8
                                   ? DigestOf(sText)
                                   : DigestOf(utf_to_utf<char16_t>(sText.begin(), sText.end()));
    return uppercase ? digits : engine::ToLower(digits);
}

std::string EncryptMD5Tools::Encrypt(engine::ByteView buffer) {
    return DigestOf(buffer);
}

std::string EncryptMD5Tools::Encrypt(std::istream& inputStream) {
    Digest digest;
    std::array<char, 16384> buffer;
    // The last block is usually short, which fails the stream but still counts through gcount:
    // 20000 bytes arrive as 16384, 3616 and 0.
    while (inputStream.read(buffer.data(), buffer.size()).gcount() > 0)
        digest.Add(buffer.data(), inputStream.gcount());
    if (!inputStream.eof())
        throw engine::IoError("cannot read the stream to its end");
    return digest.Finish();
}
