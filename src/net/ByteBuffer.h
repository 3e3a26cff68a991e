#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/base/MemoryStream.h"

namespace QXGAME::QXBoard {

/// Writes or reads the fields of a message, in the layout that the servers expect: no padding, integers least
/// significant byte first, but floating-point numbers most significant byte first.
///
/// A buffer either writes or reads. What belongs to the other mode, and everything after Close, throws
/// StateError. A field that would make it outgrow MemoryStream::kMaxLength is a RangeError, and is not
/// written in part.
class ByteBuffer {
public:
    /// A writing buffer.
    ByteBuffer() = default;

    /// A reading buffer over a copy of the data.
    explicit ByteBuffer(engine::ByteView data) : stream(data), mode_(Mode::Reading) {}

    void WriteByte(std::uint8_t v);
    void WriteShort(std::uint16_t v);
    void WriteInt(std::int32_t v);
    void WriteLong(std::int64_t v);
    void WriteFloat(float v);
    void WriteDouble(double v);

    /// A count of 16 bits and the text. More than 65535 bytes are a RangeError, and nothing is written.
    void WriteString(std::string_view v);

    /// A count of 32 bits and the bytes.
    void WriteBytes(engine::ByteView v);

    /// The bytes without a count.
    void WritePB(engine::ByteView v);

    // Past the end these throw RangeError and leave the position at the end.
    std::uint8_t ReadByte();
    std::uint16_t ReadShort();
    std::int32_t ReadInt();
    std::int64_t ReadLong();
    float ReadFloat();
    double ReadDouble();

    // These give what there is when the data ends before the count does. A negative count is a RangeError.
    std::string ReadString();
    engine::Bytes ReadBytes();
    engine::Bytes ReadPB(int len);

    /// Everything written so far.
    engine::Bytes ToBytes();

    /// Nothing is ever held back, so it only checks the mode.
    void Flush();
    void Close();

private:
    enum class Mode { Writing, Reading, Closed };

    engine::MemoryStream& StreamFor(Mode mode);

    /// Throws RangeError unless that many more bytes fit, so that a counted field is written whole or not at
    /// all.
    void RequireRoom(std::size_t count);

    template <class Number>
    void Write(Number value);

    template <class Number>
    Number Read();

    engine::MemoryStream stream;
    Mode mode_ = Mode::Writing;
};

}  // namespace QXGAME::QXBoard
