/*
 * Registers ByteBuffer as a Lua class, so that scripts can fill and read byte buffers. A script
 * constructs a buffer, with bytes or without, and then calls the read and write methods, which are
 * bound straight to the C++ members and so behave as they do for C++ callers.
 */
#include "bindings/Bind.h"
#include "bindings/net/NetBindings.h"
#include "net/ByteBuffer.h"

namespace bindings {

using QXGAME::QXBoard::ByteBuffer;

void BindByteBuffer(lua::State& state) {
    // The optional argument folds two C++ constructors into one: given bytes, the buffer is built
    // from them, and given none, the default constructor runs. The test is for presence, not
    // length, so bytes that are there but empty still take the first path.
    lua::Class<ByteBuffer>(state, "ByteBuffer")
        .Constructor(
            [](std::optional<engine::Bytes> data) { return data ? ByteBuffer(*data) : ByteBuffer(); })
        .Method("Close", &ByteBuffer::Close)
        .Method("Flush", &ByteBuffer::Flush)
        .Method("ReadByte", &ByteBuffer::ReadByte)
        .Method("ReadBytes", &ByteBuffer::ReadBytes)
        .Method("ReadDouble", &ByteBuffer::ReadDouble)
        .Method("ReadFloat", &ByteBuffer::ReadFloat)
        .Method("ReadInt", &ByteBuffer::ReadInt)
        .Method("ReadLong", &ByteBuffer::ReadLong)
        .Method("ReadPB", &ByteBuffer::ReadPB)
        .Method("ReadShort", &ByteBuffer::ReadShort)
        .Method("ReadString", &ByteBuffer::ReadString)
        .Method("ToBytes", &ByteBuffer::ToBytes)
        .Method("WriteByte", &ByteBuffer::WriteByte)
        .Method("WriteBytes", &ByteBuffer::WriteBytes)
        .Method("WriteDouble", &ByteBuffer::WriteDouble)
        .Method("WriteFloat", &ByteBuffer::WriteFloat)
        .Method("WriteInt", &ByteBuffer::WriteInt)
        .Method("WriteLong", &ByteBuffer::WriteLong)
        .Method("WritePB", &ByteBuffer::WritePB)
        .Method("WriteShort", &ByteBuffer::WriteShort)
        .Method("WriteString", &ByteBuffer::WriteString);
}

}  // namespace bindings
