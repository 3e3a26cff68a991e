/*
 * Writes or reads message fields one after another on a single memory stream. Numbers go through
 * the templates Write and Read, which fix the byte order, while texts and byte blocks are a count
 * followed by WritePB or ReadPB. Every access to the stream passes StreamFor, which enforces the
 * mode. Fields carry no type or name, so a reader must ask for them in the order in which they
 * were written.
 */
#include "net/ByteBuffer.h"

#include <bit>
#include <cstring>
#include <utility>

#include <fmt/core.h>

#include "core/tools/ByteTools.h"
#include "core/tools/TextEncoding.h"
#include "platform/base/Errors.h"

namespace QXGAME::QXBoard {

engine::MemoryStream& ByteBuffer::StreamFor(Mode mode) {
    // Tested first because Close passes the current mode, which would match itself on a closed
    // buffer. A second Close therefore throws.
    if (mode_ == Mode::Closed)
        throw engine::StateError("the buffer is closed");
    if (mode_ != mode)
        throw engine::StateError(mode_ == Mode::Reading ? "the buffer only reads" : "the buffer only writes");
    return stream;
}

template <class Number>
void ByteBuffer::Write(Number value) {
    std::uint8_t bytes[sizeof value];
    ByteTools::WriteTo(bytes, 0, value);
    WritePB(bytes);
}

template <class Number>
Number ByteBuffer::Read() {
    const engine::ByteView bytes = StreamFor(Mode::Reading).Read(sizeof(Number));
    if (bytes.size() < sizeof(Number))
        throw engine::RangeError("cannot read beyond the end of the data");
    Number value;
    // Copied because the bytes may lie at an address that is not aligned for the number.
    std::memcpy(&value, bytes.data(), sizeof value);
    return ByteTools::GetLittleEndian(value);
}

void ByteBuffer::WriteByte(std::uint8_t v) {
    Write(v);
}

void ByteBuffer::WriteShort(std::uint16_t v) {
    Write(v);
}

void ByteBuffer::WriteInt(std::int32_t v) {
    Write(v);
}

void ByteBuffer::WriteLong(std::int64_t v) {
    Write(v);
}

void ByteBuffer::WriteFloat(float v) {
    // Write puts the least significant byte first, so the bits are swapped beforehand to come out
    // the other way round: 1.0f is sent as 3F 80 00 00. They stay in an integer, as a swapped
    // pattern need not be a meaningful float.
    Write(ByteTools::GetBigEndian(std::bit_cast<std::uint32_t>(v)));
}

void ByteBuffer::WriteDouble(double v) {
    Write(ByteTools::GetBigEndian(std::bit_cast<std::uint64_t>(v)));
}

void ByteBuffer::RequireRoom(std::size_t count) {
    if (StreamFor(Mode::Writing).Length() + count > engine::MemoryStream::kMaxLength)
        throw engine::RangeError("the buffer has no room for the field");
}

void ByteBuffer::WriteString(std::string_view v) {
    if (!std::in_range<std::uint16_t>(v.size()))
        throw engine::RangeError(fmt::format("a text holds at most 65535 bytes, not {}", v.size()));
    // Both checks precede the first write, so a refused text leaves no stray count behind. "abc"
    // takes 5 bytes: 03 00 61 62 63.
    RequireRoom(sizeof(std::uint16_t) + v.size());
    Write(static_cast<std::uint16_t>(v.size()));
    WritePB(engine::AsBytes(v));
}

void ByteBuffer::WriteBytes(engine::ByteView v) {
    RequireRoom(sizeof(std::int32_t) + v.size());
    Write(static_cast<std::int32_t>(v.size()));
    WritePB(v);
}

void ByteBuffer::WritePB(engine::ByteView v) {
    StreamFor(Mode::Writing).Write(v);
}

std::uint8_t ByteBuffer::ReadByte() {
    return Read<std::uint8_t>();
}

std::uint16_t ByteBuffer::ReadShort() {
    return Read<std::uint16_t>();
}

std::int32_t ByteBuffer::ReadInt() {
    return Read<std::int32_t>();
}

std::int64_t ByteBuffer::ReadLong() {
    return Read<std::int64_t>();
}

float ByteBuffer::ReadFloat() {
    // Undoes WriteFloat: Read yields the swapped bits, and a second swap restores them.
    return std::bit_cast<float>(ByteTools::GetBigEndian(Read<std::uint32_t>()));
}

double ByteBuffer::ReadDouble() {
    return std::bit_cast<double>(ByteTools::GetBigEndian(Read<std::uint64_t>()));
}

std::string ByteBuffer::ReadString() {
    // A count that is cut short throws in ReadShort, but a short text is returned as far as it
    // goes. A character broken by the cut becomes U+FFFD.
    return DecodeUtf8(ReadPB(ReadShort()));
}

engine::Bytes ByteBuffer::ReadBytes() {
    return ReadPB(ReadInt());
}

engine::Bytes ByteBuffer::ReadPB(int len) {
    // Checked before the count reaches the stream. When it comes from ReadBytes, its four bytes
    // have already been consumed.
    if (len < 0)
        throw engine::RangeError(fmt::format("the count {} is negative", len));
    const engine::ByteView bytes = StreamFor(Mode::Reading).Read(len);
    return {bytes.begin(), bytes.end()};
}

engine::Bytes ByteBuffer::ToBytes() {
    // The view is copied, so the result does not depend on later writes or on Close.
    const engine::ByteView bytes = StreamFor(Mode::Writing).Data();
    return {bytes.begin(), bytes.end()};
}

void ByteBuffer::Flush() {
    StreamFor(Mode::Writing);
}

void ByteBuffer::Close() {
    StreamFor(mode_).Close();
    mode_ = Mode::Closed;
}

}  // namespace QXGAME::QXBoard
