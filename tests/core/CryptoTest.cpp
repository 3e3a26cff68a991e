/*
 * Compares the AES and MD5 tools with the openssl program, then checks how they refuse bad
 * arguments and damaged input. The overload decides the AES mode: text goes through CBC and
 * base64, bytes go through CFB, and the ECB functions work with hex digits. OpenSsl() builds the
 * matching command, using Hex() to pass the key and the initialization vector in the form that
 * openssl expects.
 */
#include <sstream>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ContentKey.h"
#include "core/crypto/AESEncryptTool.h"
#include "core/crypto/EncryptMD5Tools.h"
#include "core/tools/ByteTools.h"
#include "platform/base/Errors.h"
#include "support/Folders.h"
#include "support/Programs.h"

namespace {

using namespace engine;
using QXGAME::QXBoard::ByteTools;
using Aes = AESEncryptTool;

// Has the 32 bytes that Encrypt() and Decrypt() insist on; the ECB test cuts its shorter keys from
// the front.
const std::string kKey = "0123456789abcdefGHIJKLMNOPQRSTUV";
// Lengths of 1, 15, 16, 33 and 999 bytes, so that the padding ranges from a single byte to a whole
// extra block.
const std::string kTexts[] = {"a", "fifteen bytes..", "sixteen bytes...", "床前明月光，疑是地上霜",
                              std::string(999, 'x')};

std::string Hex(std::string_view bytes) {
    return ByteTools::ToHex(AsBytes(bytes));
}

std::string OpenSsl(const std::string& options, const std::string& key, std::string_view input) {
    // The options must end with the cipher's name, or an ECB command would be given a vector. That
    // is why -nopad stands before the cipher further down.
    const bool ecb = options.ends_with("ecb");
    const std::string iv = ecb ? "" : " -iv " + Hex(test::Filter("openssl base64 -d -A", QX_CONTENT_IV));
    return test::Filter("openssl enc " + options + " -K " + Hex(key) + iv, input);
}

TEST(Aes, CbcAgreesWithOpenSsl) {
    for (const std::string& text : kTexts) {
        EXPECT_EQ(Aes::Encrypt(text, kKey), OpenSsl("-aes-256-cbc -a -A", kKey, text));
        // Without -A openssl breaks the base64 into lines, so this also shows that Decrypt()
        // passes over line breaks.
        EXPECT_EQ(Aes::Decrypt(OpenSsl("-aes-256-cbc -a", kKey, text), kKey), text);
    }
}

TEST(Aes, CfbAgreesWithOpenSslOnPaddedInput) {
    for (const std::string& text : kTexts) {
        // openssl adds no padding in CFB mode, so the test adds it: n bytes of value n. One byte
        // of text gets fifteen 15s, and 16 bytes get a full block of 16s.
        const char padding = static_cast<char>(16 - text.size() % 16);
        const Bytes expected = ToBytes(OpenSsl("-aes-256-cfb", kKey, text + std::string(padding, padding)));
        EXPECT_EQ(Aes::Encrypt(AsBytes(text), kKey), expected);
        EXPECT_EQ(Aes::Decrypt(expected, kKey), ToBytes(text));
    }
}

TEST(Aes, EcbAgreesWithOpenSslForEveryKeyLength) {
    for (const int length : {16, 24, 32}) {
        const std::string key = kKey.substr(0, length);
        for (const std::string& text : kTexts) {
            const std::string raw = OpenSsl("-aes-" + std::to_string(8 * length) + "-ecb", key, text);
            EXPECT_EQ(Aes::EncryptString_AesECB(text, key), Hex(raw));
            EXPECT_EQ(Aes::DecryptBytes_AesECB(ByteTools::ToHex(AsBytes(raw), "x2"), key), text);
        }
    }
}

// Just the last byte counts, and the rest of the padding is not compared. 13 leaves 16 - 13 = 3
// bytes although the bytes before it are letters, 0 removes nothing, and 17 is more than the block
// holds.
TEST(Aes, EcbStripsWhatTheLastByteSays) {
    const auto decrypt = [](char last) {
        return Aes::DecryptBytes_AesECB(
            Hex(OpenSsl("-nopad -aes-256-ecb", kKey, std::string(15, 'a') + last)), kKey);
    };
    EXPECT_EQ(decrypt(0).size(), 16u);
    EXPECT_EQ(decrypt(13), "aaa");
    EXPECT_THROW(decrypt(17), RangeError);
}

TEST(Aes, NamesTheFirstBadArgument) {
    const auto fails = [](const char* text) {
        return testing::ThrowsMessage<ArgumentError>(testing::HasSubstr(text));
    };
    // Both arguments are empty, and the text is the one reported because it is checked before the
    // key.
    EXPECT_THAT([] { Aes::Encrypt("", ""); }, fails("密文不得为空"));
    EXPECT_THAT([] { Aes::Decrypt("a", ""); }, fails("密钥不得为空"));
    EXPECT_THAT([] { Aes::Encrypt("a", kKey + "x"); }, fails("密钥必须32位"));
    // 钥 takes three bytes. This key has 29 + 3 = 32 bytes but 30 characters; the next has 32
    // characters but 31 + 3 = 34 bytes. Both counts have to be 32.
    EXPECT_THAT([] { Aes::Encrypt("a", kKey.substr(3) + "钥"); }, fails("密钥必须32位"));
    EXPECT_THAT([] { Aes::Encrypt("a", kKey.substr(1) + "钥"); }, fails("not 34"));
    EXPECT_THAT([] { Aes::Encrypt(Bytes(), ""); }, fails("输入字节数组不能为空"));
    EXPECT_THAT([] { Aes::Decrypt(Bytes(16), ""); }, fails("密钥必须为32位"));
    EXPECT_THAT([] { Aes::EncryptString_AesECB("", ""); }, fails("plainText"));
    EXPECT_THAT([] { Aes::DecryptBytes_AesECB("00", ""); }, fails("Key"));
}

TEST(Aes, RefusesDamagedInput) {
    const std::string good = Aes::Encrypt("secret", kKey);
    for (const std::string& bad : {good.substr(1), good + "AAAA", "!" + good.substr(1), std::string("AAAA"),
                                   std::string("===="), std::string(" ")})
        EXPECT_THROW(Aes::Decrypt(bad, kKey), FormatError) << bad;

    Bytes bytes = Aes::Encrypt(AsBytes("secret"), kKey);
    // The six bytes of text are followed by ten padding bytes of value 10. Byte 10 is one of
    // those, and the flipped bit makes it decrypt to 11, which the padding check refuses.
    bytes[10] ^= 1;
    EXPECT_THROW(Aes::Decrypt(bytes, kKey), FormatError);
    EXPECT_THROW(Aes::Decrypt(Bytes(17), kKey), FormatError);
    EXPECT_THROW(Aes::DecryptBytes_AesECB("ABC", kKey), RangeError);
    // 32 digits would make one whole block, so the G alone causes this failure.
    EXPECT_THROW(Aes::DecryptBytes_AesECB(std::string(31, '0') + "G", kKey), FormatError);
}

TEST(Md5, AgreesWithOpenSslInEveryForm) {
    using Md5 = EncryptMD5Tools;
    const auto digest = [](std::string_view text) { return test::Filter("openssl md5 -binary", text); };
    for (const std::string& text : {std::string(), std::string("图片.png"), std::string(40000, 'x')}) {
        const std::string raw = digest(text);
        EXPECT_EQ(Md5::Encrypt(AsBytes(text)), Hex(raw));
        EXPECT_EQ(Md5::Encrypt(text, Md5::Encoding::UTF8, false), ByteTools::ToHex(AsBytes(raw), "x2"));
        // Hashing starts at the stream's current position, here after the four letters of "skip".
        std::istringstream stream("skip" + text);
        EXPECT_EQ(Md5::Encrypt(stream.seekg(4)), Hex(raw));
    }
    // 图 is U+56FE, which is FE 56 with the low byte first.
    EXPECT_EQ(Md5::Encrypt("图", Md5::Encoding::UTF16LE, true), Hex(digest("\xFE\x56")));
}

}  // namespace
