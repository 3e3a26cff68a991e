#pragma once

#include <string>
#include <string_view>

#include "platform/base/Bytes.h"

/// AES in the three forms that content files and scripts use. CBC and CFB take a key of 32 characters, pad by
/// PKCS#7 and share the build's fixed initialisation vector. Any thread.
///
/// Empty input and a key of the wrong length are ArgumentErrors; damaged input, which is also how a wrong key
/// usually shows, is a FormatError.
class AESEncryptTool {
public:
    AESEncryptTool() = delete;

    /// CBC, between text and Base64.
    static std::string Encrypt(std::string_view encryptText, std::string_view encryptKey);
    static std::string Decrypt(std::string_view decryptText, std::string_view decryptKey);

    /// CFB with 128-bit segments, between bytes.
    static engine::Bytes Encrypt(engine::ByteView inputBytes, std::string_view encryptKey);
    static engine::Bytes Decrypt(engine::ByteView encryptedBytes, std::string_view decryptKey);

    /// ECB, between text and upper-case hexadecimal, with a key of 16, 24 or 32 bytes.
    static std::string EncryptString_AesECB(std::string_view plainText, std::string_view key);

    /// Strips as many bytes as the last one says, without looking at them. More than there are, or an odd
    /// number of digits, is a RangeError.
    static std::string DecryptBytes_AesECB(std::string_view cipherText, std::string_view key);

private:
    static engine::Bytes HexStringToByteArray(std::string_view hexString);
};
