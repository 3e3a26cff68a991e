#pragma once

#include <iosfwd>
#include <string>
#include <string_view>

#include "platform/base/Bytes.h"

/// MD5 digests as 32 hexadecimal digits. Good for naming things, not for security. Any thread.
class EncryptMD5Tools {
public:
    enum class Encoding { UTF8, UTF16LE };

    /// The digest of the text's bytes in that encoding.
    static std::string Encrypt(std::string_view sText, Encoding encoding, bool uppercase);

    /// Upper case.
    static std::string Encrypt(engine::ByteView buffer);

    /// Upper case, of what is left in the stream. Throws IoError if it cannot be read to its end.
    static std::string Encrypt(std::istream& inputStream);
};
