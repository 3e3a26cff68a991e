/*
 * Tests the parts that messages pass through, without a connection: the chunked byte buffer, the
 * pool of message objects and the packer. Patterned data shows whether bytes keep their order
 * across chunk borders, object identity shows whether the pool reuses a message, and shortened
 * input shows that the packer refuses a partial one.
 */
#include <gmock/gmock.h>

#include "net/messages/CircularBuffer.h"
#include "net/messages/ErrorResponse.h"
#include "net/messages/MessageInfo.h"
#include "net/messages/MessagePool.h"
#include "net/messages/ProtobufPacker.h"
#include "support/Logs.h"

namespace QXGAME::QXBoard {
namespace {

using engine::Bytes;
using engine::MemoryStream;
using testing::ElementsAreArray;
using testing::ThrowsMessage;

constexpr int kChunk = CircularBuffer::ChunkSize;

struct Move : IMessage {
    int seat = 0;
    std::vector<std::string> cards;
};
// Boost.Describe sees just the members listed here, so a new field must be added to the list as
// well.
BOOST_DESCRIBE_STRUCT(Move, (), (seat, cards))

Bytes Pattern(int size) {
    Bytes bytes(size);
    // The period is the prime 251, so bytes at the same offset in neighbouring chunks differ
    // unless the chunk size is a multiple of 251. A swapped chunk would therefore show.
    for (int i = 0; i < size; ++i)
        bytes[i] = static_cast<std::uint8_t>(i % 251);
    return bytes;
}

TEST(CircularBuffer, KeepsBytesAndLengthAcrossChunkBorders) {
    CircularBuffer buffer;
    // The buffer is reused for each size, so a round starts wherever the last one left the
    // indexes, and the borders fall at different places.
    for (const int size : {kChunk, kChunk + 1, kChunk - 1, 3 * kChunk, 5}) {
        const Bytes data = Pattern(size);
        // The last byte goes in through the stream overload, which must continue where the array
        // overload stopped.
        buffer.Write(data, 0, size - 1);
        MemoryStream tail(data);
        tail.SetPosition(size - 1);
        buffer.Write(tail);
        ASSERT_EQ(buffer.Length(), size);

        MemoryStream head;
        buffer.Read(head, 2);
        Bytes read(head.Data().begin(), head.Data().end());
        // Two bytes are already out, so a request for size bytes at offset 2 returns size - 2. The
        // extra 9 make room for the full request, since 2 + size must fit in the target.
        read.resize(size + 9);
        EXPECT_EQ(buffer.Read(read, 2, size), size - 2);
        read.resize(size);
        EXPECT_EQ(read, data);
        // Asking an empty buffer for its first chunk must not change its length.
        buffer.First();
        EXPECT_EQ(buffer.Length(), 0);
    }
}

TEST(CircularBuffer, MovesAChunkAtATimeAfterAnExactFill) {
    const Bytes data = Pattern(2 * kChunk + 3);
    CircularBuffer buffer;
    const std::uint8_t* const firstChunk = buffer.First().data();
    buffer.Write(data, 0, kChunk);
    MemoryStream in(data), out;
    in.SetPosition(kChunk);
    // The last chunk is exactly full at this point, so the write needs a new one. A call moves one
    // chunk at most, which leaves 3 bytes for the next.
    EXPECT_EQ(buffer.WriteAsync(in), kChunk);
    EXPECT_EQ(buffer.WriteAsync(in), 3);
    // The totals grow by a chunk, a chunk and 3 bytes; the fourth read finds nothing and changes
    // nothing.
    for (const std::size_t moved : {kChunk, 2 * kChunk, 2 * kChunk + 3, 2 * kChunk + 3}) {
        buffer.ReadAsync(out);
        EXPECT_EQ(out.Length(), moved);
    }
    EXPECT_THAT(out.Data(), ElementsAreArray(data));
    // A drained chunk is kept for reuse, and the first one emptied is the first to come back.
    buffer.AddLast();
    EXPECT_EQ(buffer.Last().data(), firstChunk);
}

TEST(CircularBuffer, RefusesWhatDoesNotFit) {
    CircularBuffer buffer;
    Bytes bytes(12);
    MemoryStream stream;
    // 5 + 10 needs 15 bytes of room where the array has 12. The message text is matched in full,
    // so its spelling counts.
    EXPECT_THAT([&] { buffer.Read(bytes, 5, 10); },
                ThrowsMessage<engine::Error>("bufferList length < coutn, buffer length: 12 5 10"));
    EXPECT_THAT([&] { buffer.Read(stream, 1); },
                ThrowsMessage<engine::Error>("bufferList length < count, 0 1"));
    EXPECT_THROW(buffer.Write(bytes, -1, 2), engine::ArgumentError);
    // Pushing the read index of an empty buffer to 2 gives a length of 0 - 2 = -2, which is logged
    // and still returned.
    buffer.FirstIndex = 2;
    EXPECT_EQ(buffer.Length(), -2);
    EXPECT_EQ(test::TakeErrors("CircularBuffer count < 0: 1, 0, 2"), 1);
}

TEST(MessagePool, GivesBackRecycledMessagesOfTheSameClass) {
    MessagePool& pool = MessagePool::Instance();
    const MessageInfo info(Opcode::ActorResponse, pool.Fetch<ErrorResponse>());
    pool.Recycle(info.Message());
    // Another class must not receive the recycled object. The first fetch of its own class takes
    // it, and the one after that has to get a different object.
    EXPECT_NE(pool.Fetch(MessageType::Of<Move>()), info.Message());
    EXPECT_EQ(pool.Fetch<ErrorResponse>(), info.Message());
    EXPECT_NE(pool.Fetch<ErrorResponse>(), info.Message());
}

TEST(ProtobufPacker, ReadsBackOnlyWholeMessagesOfRegisteredClasses) {
    const MessageType type = MessageType::Of<Move>();
    ProtobufPacker packer, stranger;
    packer.Serializer().Register<Move>("Move");
    Move move;
    move.cards = {"ace", "棋"};

    MemoryStream stream;
    // The loop counts in the field itself, so the messages with seats 0 and 1 lie back to back and
    // each read has to stop where its message ends.
    for (move.seat = 0; move.seat < 2; ++move.seat)
        packer.SerializeTo(move, stream);
    stream.SetPosition(0);
    for (const int seat : {0, 1}) {
        const auto read = std::dynamic_pointer_cast<Move>(packer.DeserializeFrom(type, stream));
        EXPECT_EQ(read->seat, seat);
        EXPECT_EQ(read->cards, move.cards);
    }

    stream.SetPosition(0);
    // The class is registered with packer alone, so stranger cannot read it. An unknown class is a
    // format error when read and an argument error when written.
    EXPECT_THROW(stranger.DeserializeFrom(type, stream), engine::FormatError);
    EXPECT_THROW(packer.SerializeTo(ErrorResponse()), engine::ArgumentError);
    // Drops one byte per turn, so each shorter prefix is tried, down to the empty one.
    for (Bytes cut = packer.SerializeTo(move); !cut.empty();) {
        cut.pop_back();
        MemoryStream part(cut);
        EXPECT_THROW(packer.DeserializeFrom(type, part), engine::FormatError);
    }
}

}  // namespace
}  // namespace QXGAME::QXBoard
