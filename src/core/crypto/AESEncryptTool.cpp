#include "core/crypto/AESEncryptTool.h"

#include <algorithm>
#include <limits>
#include <memory>

#include <fmt/core.h>
#include <openssl/evp.h>

#include "ContentKey.h"
#include "core/crypto/Base64.h"
#include "core/tools/ByteTools.h"
#include "platform/base/Errors.h"
#include "platform/base/Integers.h"
#include "platform/base/Utf8.h"

using engine::ArgumentError;
using engine::AsBytes;
using engine::AsText;
using engine::Bytes;
using engine::ByteView;
using QXGAME::QXBoard::FromBase64;

namespace {

constexpr std::size_t kBlockSize = 16;
constexpr int kKeyCharacters = 32;

/// One run of the bare cipher, which neither adds nor removes padding.
class Cipher {
public:
    enum Direction { Decipher = 0, Encipher = 1 };

    Cipher(std::string_view mode, std::string_view key, Direction direction) {
        if (key.size() != 16 && key.size() != 24 && key.size() != 32)
            throw ArgumentError(fmt::format("an AES key has 16, 24 or 32 bytes, not {}", key.size()));
        const std::string name = fmt::format("aes-{}-{}", 8 * key.size(), mode);
        Check(context_ &&
              EVP_CipherInit_ex(context_.get(), EVP_get_cipherbyname(name.c_str()), nullptr,
                                AsBytes(key).data(), FromBase64(QX_CONTENT_IV).data(), direction));
        EVP_CIPHER_CTX_set_padding(context_.get(), 0);
    }

    Bytes Run(ByteView input) {
        if (input.empty() || input.size() % kBlockSize != 0)
            throw engine::FormatError("the ciphertext is not a whole number of blocks");
        if (input.size() > std::numeric_limits<int>::max())
            throw engine::RangeError("too much data for the cipher");
        Bytes output(input.size());
        int written = 0;
        Check(EVP_CipherUpdate(context_.get(), output.data(), &written, input.data(),
                               static_cast<int>(input.size())));
        return output;
    }

private:
    static void Check(bool succeeded) {
        if (!succeeded)
            throw engine::StateError("the AES cipher failed");
    }

    std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context_{EVP_CIPHER_CTX_new(),
                                                                             EVP_CIPHER_CTX_free};
};

Bytes PadAndEncipher(std::string_view mode, std::string_view key, ByteView plain) {
    const auto padding = static_cast<std::uint8_t>(kBlockSize - plain.size() % kBlockSize);
    Bytes padded(plain.size() + padding, padding);
    std::ranges::copy(plain, padded.begin());
    return Cipher(mode, key, Cipher::Encipher).Run(padded);
}

Bytes DecipherAndUnpad(std::string_view mode, std::string_view key, ByteView ciphertext) {
    Bytes plain = Cipher(mode, key, Cipher::Decipher).Run(ciphertext);
    const std::uint8_t padding = plain.back();
    if (padding == 0 || padding > kBlockSize ||
        std::count(plain.end() - padding, plain.end(), padding) != padding)
        throw engine::FormatError("the padding is invalid: the key is wrong or the ciphertext is damaged");
    plain.resize(plain.size() - padding);
    return plain;
}

bool HasKeyLength(std::string_view key) {
    return std::ranges::count_if(key, engine::BeginsCharacter) == kKeyCharacters;
}

void CheckCbcArguments(std::string_view text, std::string_view key) {
    if (text.empty())
        throw ArgumentError("密文不得为空");
    if (key.empty())
        throw ArgumentError("密钥不得为空");
    if (!HasKeyLength(key))
        throw ArgumentError("密钥必须32位");
}

void CheckCfbArguments(ByteView bytes, std::string_view key) {
    if (bytes.empty())
        throw ArgumentError("输入字节数组不能为空");
    if (!HasKeyLength(key))
        throw ArgumentError("密钥必须为32位");
}

void CheckGiven(std::string_view value, std::string_view name) {
    if (value.empty())
        throw ArgumentError(fmt::format("the argument {} is missing", name));
}

}  // namespace

std::string AESEncryptTool::Encrypt(std::string_view encryptText, std::string_view encryptKey) {
    CheckCbcArguments(encryptText, encryptKey);
    return QXGAME::QXBoard::ToBase64(PadAndEncipher("cbc", encryptKey, AsBytes(encryptText)));
}

std::string AESEncryptTool::Decrypt(std::string_view decryptText, std::string_view decryptKey) {
    CheckCbcArguments(decryptText, decryptKey);
    return std::string(AsText(DecipherAndUnpad("cbc", decryptKey, FromBase64(decryptText))));
}

Bytes AESEncryptTool::Encrypt(ByteView inputBytes, std::string_view encryptKey) {
    CheckCfbArguments(inputBytes, encryptKey);
    return PadAndEncipher("cfb", encryptKey, inputBytes);
}

Bytes AESEncryptTool::Decrypt(ByteView encryptedBytes, std::string_view decryptKey) {
    CheckCfbArguments(encryptedBytes, decryptKey);
    return DecipherAndUnpad("cfb", decryptKey, encryptedBytes);
}

std::string AESEncryptTool::EncryptString_AesECB(std::string_view plainText, std::string_view key) {
    CheckGiven(plainText, "plainText");
    CheckGiven(key, "Key");
    return QXGAME::QXBoard::ByteTools::ToHex(PadAndEncipher("ecb", key, AsBytes(plainText)));
}

std::string AESEncryptTool::DecryptBytes_AesECB(std::string_view cipherText, std::string_view key) {
    CheckGiven(cipherText, "cipherText");
    CheckGiven(key, "Key");
    const Bytes ciphertext = HexStringToByteArray(cipherText);
    const Bytes plain = Cipher("ecb", key, Cipher::Decipher).Run(ciphertext);
    if (plain.back() > plain.size())
        throw engine::RangeError("the padding is longer than the text");
    return std::string(plain.begin(), plain.end() - plain.back());
}

Bytes AESEncryptTool::HexStringToByteArray(std::string_view hexString) {
    Bytes bytes(hexString.size() / 2);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const auto byte = engine::ParseInteger<std::uint8_t>(hexString.substr(2 * i, 2), 16);
        if (!byte)
            throw engine::FormatError(fmt::format("no hexadecimal byte at position {}", 2 * i));
        bytes[i] = *byte;
    }
    if (hexString.size() % 2 != 0)
        throw engine::RangeError("the hexadecimal text has an odd length");
    return bytes;
}
