/*
 * Queues bytes in chunks of a fixed size. Writes go through Append, which fills the last chunk
 * from LastIndex on and adds chunks as needed. Reads go through TakeFromFirst, which moves
 * FirstIndex and hands a used-up chunk to the cache, where AddLast finds it again. The two indexes
 * refer to the same chunk only while a single one is queued.
 */
#include "net/messages/CircularBuffer.h"

#include <algorithm>

#include <fmt/core.h>

#include "platform/base/Errors.h"
#include "platform/base/Log.h"

namespace QXGAME::QXBoard {
namespace {

void RequireRange(std::size_t length, int offset, int count) {
    // Adds in 64 bits, so that a large offset and count cannot overflow. With length 10, offset 8
    // and count 3 the end is 11, and it throws.
    if (offset < 0 || std::int64_t{offset} + count > static_cast<std::int64_t>(length)) {
        throw engine::ArgumentError(
            fmt::format("bufferList length < coutn, buffer length: {0} {1} {2}", length, offset, count));
    }
}

}  // namespace

std::int64_t CircularBuffer::Length() const {
    if (bufferQueue.empty())
        return 0;
    // Three chunks with FirstIndex 100 and LastIndex 50 hold 2 * 8192 + 50 - 100 = 16334 bytes.
    const std::int64_t length = (std::ssize(bufferQueue) - 1) * ChunkSize + LastIndex - FirstIndex;
    if (length < 0) {
        engine::LogError(fmt::format("CircularBuffer count < 0: {0}, {1}, {2}", bufferQueue.size(), LastIndex,
                                     FirstIndex));
    }
    return length;
}

std::span<std::uint8_t> CircularBuffer::First() {
    if (bufferQueue.empty())
        AddLast();
    return bufferQueue.front();
}

std::span<std::uint8_t> CircularBuffer::Last() {
    if (bufferQueue.empty())
        AddLast();
    return bufferQueue.back();
}

// Leaves LastIndex alone: whoever adds a chunk behind a full one must set it to 0, as MakeRoom
// does. A reused chunk still contains its old bytes.
void CircularBuffer::AddLast() {
    if (bufferCache.empty())
        bufferCache.emplace_back(ChunkSize);
    bufferQueue.push_back(std::move(bufferCache.front()));
    bufferCache.pop_front();
}

void CircularBuffer::RemoveFirst() {
    if (bufferQueue.empty())
        throw engine::StateError("the buffer has no chunk to remove");
    bufferCache.push_back(std::move(bufferQueue.front()));
    bufferQueue.pop_front();
    // The indexes must not describe the next chunk as written.
    if (bufferQueue.empty())
        FirstIndex = LastIndex = 0;
}

void CircularBuffer::Write(engine::ByteView buffer, int offset, int count) {
    if (count < 1)
        return;
    RequireRange(buffer.size(), offset, count);
    Append(buffer.subspan(offset, count));
}

void CircularBuffer::Write(engine::MemoryStream& stream) {
    Append(stream.Read(stream.Length()));
}

int CircularBuffer::WriteAsync(engine::MemoryStream& stream) {
    // Without this, a full last chunk would leave room for 0 bytes and nothing would be taken.
    MakeRoom();
    const engine::ByteView bytes = stream.Read(ChunkSize - LastIndex);
    Append(bytes);
    // If the chunk was just filled, a fresh one is queued at once, so Last and LastIndex again
    // describe free space. The length stays the same: one full chunk gives 8192 either way.
    MakeRoom();
    return static_cast<int>(bytes.size());
}

int CircularBuffer::Read(std::span<std::uint8_t> buffer, int offset, int count) {
    RequireRange(buffer.size(), offset, count);
    const std::int64_t wanted = std::min<std::int64_t>(count, Length());
    int copied = 0;
    // Goes chunk by chunk: 10000 bytes from the start of a chunk come as 8192 and then 1808.
    while (copied < wanted) {
        const engine::ByteView bytes = TakeFromFirst(wanted - copied);
        std::ranges::copy(bytes, buffer.begin() + offset + copied);
        copied += static_cast<int>(bytes.size());
    }
    return copied;
}

void CircularBuffer::Read(engine::MemoryStream& stream, int count) {
    // Checked before anything is taken, so a failed call leaves the buffer and the stream as they
    // were.
    if (const std::int64_t length = Length(); length < count)
        throw engine::RangeError(fmt::format("bufferList length < count, {0} {1}", length, count));
    while (count > 0) {
        const engine::ByteView bytes = TakeFromFirst(count);
        stream.Write(bytes);
        count -= static_cast<int>(bytes.size());
    }
}

void CircularBuffer::ReadAsync(engine::MemoryStream& stream) {
    // Passing the length keeps the read from going past LastIndex when the first chunk is also the
    // last.
    if (const std::int64_t length = Length(); length > 0)
        stream.Write(TakeFromFirst(length));
}

void CircularBuffer::Flush() {
    throw engine::NotImplementedError("CircularBuffer.Flush is not implemented");
}

std::int64_t CircularBuffer::Seek(std::int64_t, SeekOrigin) {
    throw engine::NotImplementedError("CircularBuffer.Seek is not implemented");
}

void CircularBuffer::SetLength(std::int64_t) {
    throw engine::NotImplementedError("CircularBuffer.SetLength is not implemented");
}

void CircularBuffer::Append(engine::ByteView bytes) {
    while (!bytes.empty()) {
        // Ensures at least one free byte, so each round makes progress. Writing 10000 bytes at
        // LastIndex 8000 puts down 192, 8192 and 1616.
        MakeRoom();
        const std::span<std::uint8_t> room = Last().subspan(LastIndex);
        const engine::ByteView part = bytes.first(std::min(bytes.size(), room.size()));
        std::ranges::copy(part, room.begin());
        LastIndex += static_cast<int>(part.size());
        bytes = bytes.subspan(part.size());
    }
}

void CircularBuffer::MakeRoom() {
    if (LastIndex == ChunkSize) {
        AddLast();
        LastIndex = 0;
    }
}

// `count` must not exceed Length(), since only the end of the chunk is checked here, not
// LastIndex.
engine::ByteView CircularBuffer::TakeFromFirst(std::int64_t count) {
    const auto size = static_cast<int>(std::min<std::int64_t>(count, ChunkSize - FirstIndex));
    const engine::ByteView bytes = First().subspan(FirstIndex, size);
    FirstIndex += size;
    if (FirstIndex == ChunkSize) {
        FirstIndex = 0;
        // The chunk moves to the cache and is not freed, so `bytes` remains readable until AddLast
        // reuses it.
        RemoveFirst();
    }
    return bytes;
}

}  // namespace QXGAME::QXBoard
