/*
 * Writes a message as two counted blocks, the class name and then the JSON, and reads them in the
 * same order. The registered classes supply the conversion: writing finds its entry by type id,
 * reading by name.
 */
#include "net/messages/ObjectSerializer.h"

#include <algorithm>

#include "net/ByteBuffer.h"
#include "platform/base/TypeName.h"

namespace QXGAME::QXBoard {
namespace {

engine::ByteView ReadExactly(engine::MemoryStream& stream, std::size_t count) {
    const engine::ByteView bytes = stream.Read(count);
    // Read may return fewer bytes than asked for, so a short result has to be caught here.
    if (bytes.size() < count)
        throw engine::FormatError("the message is cut");
    return bytes;
}

std::string_view ReadCounted(engine::MemoryStream& stream) {
    // Unsigned, so a count of -1 becomes 4294967295 and fails as a cut message unless that much
    // data follows.
    const auto count = static_cast<std::uint32_t>(ByteBuffer(ReadExactly(stream, 4)).ReadInt());
    return engine::AsText(ReadExactly(stream, count));
}

}  // namespace

void ObjectSerializer::Serialize(const IMessage& message, engine::MemoryStream& stream) const {
    const auto found =
        std::ranges::find_if(classes_, [&](const Class& known) { return known.type.id == typeid(message); });
    if (found == classes_.end())
        throw engine::ArgumentError(engine::FullTypeName(typeid(message)) + " is not registered");

    // Collects both blocks first, so that a failing conversion leaves the stream untouched.
    ByteBuffer buffer;
    buffer.WriteBytes(engine::AsBytes(found->name));
    buffer.WriteBytes(engine::AsBytes(engine::WriteJson(found->write(message))));
    stream.Write(buffer.ToBytes());
}

std::shared_ptr<IMessage> ObjectSerializer::Deserialize(engine::MemoryStream& stream) const {
    const auto found = std::ranges::find(classes_, ReadCounted(stream), &Class::name);
    if (found == classes_.end())
        throw engine::FormatError("the message is of a class that is not registered");

    std::shared_ptr<IMessage> message = found->type.create();
    // The second block is read only once the name has settled which class interprets it.
    found->read(engine::ParseJson(ReadCounted(stream)), *message);
    return message;
}

}  // namespace QXGAME::QXBoard
