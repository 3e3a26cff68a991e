#pragma once

#include <cstdint>
#include <deque>
#include <span>

#include "platform/base/MemoryStream.h"

namespace QXGAME::QXBoard {

/// A queue of bytes, kept in chunks that are reused once they have been read.
class CircularBuffer {
public:
    enum class SeekOrigin { Begin, Current, End };

    static constexpr int ChunkSize = 8192;

    CircularBuffer() { AddLast(); }

    bool CanRead() const { return true; }
    bool CanSeek() const { return false; }
    bool CanWrite() const { return true; }

    /// The bytes that are written and not yet read.
    std::int64_t Length() const;

    // The chunks, for those who fill or drain them in place and move the indexes themselves. First and Last
    // add a chunk when there is none.
    std::span<std::uint8_t> First();
    std::span<std::uint8_t> Last();
    void AddLast();
    void RemoveFirst();

    /// Throws ArgumentError when the range lies outside `buffer`.
    void Write(engine::ByteView buffer, int offset, int count);

    /// Takes the rest of the stream.
    void Write(engine::MemoryStream& stream);

    /// Takes as much of the stream as fits into the last chunk, and returns how much that was.
    int WriteAsync(engine::MemoryStream& stream);

    /// Reads up to `count` bytes and returns their number. Throws ArgumentError when the range lies outside
    /// `buffer`.
    int Read(std::span<std::uint8_t> buffer, int offset, int count);

    /// Throws RangeError when it holds fewer than `count` bytes.
    void Read(engine::MemoryStream& stream, int count);

    /// Moves what is left of the first chunk to the stream.
    void ReadAsync(engine::MemoryStream& stream);

    // These throw NotImplementedError.
    void Flush();
    std::int64_t Seek(std::int64_t offset, SeekOrigin origin);
    void SetLength(std::int64_t value);

    int FirstIndex = 0;  ///< Where reading goes on in the first chunk.
    int LastIndex = 0;   ///< Where writing goes on in the last chunk.
    std::int64_t Position = 0;

private:
    void Append(engine::ByteView bytes);

    /// Adds a chunk if the last one is full.
    void MakeRoom();

    /// Takes up to `count` bytes, but no more than the first chunk has left. The view lasts until the next
    /// write.
    engine::ByteView TakeFromFirst(std::int64_t count);

    std::deque<engine::Bytes> bufferQueue;
    std::deque<engine::Bytes> bufferCache;
};

}  // namespace QXGAME::QXBoard
