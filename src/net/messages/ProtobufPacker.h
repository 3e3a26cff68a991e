#pragma once

#include "net/messages/IMessagePacker.h"
#include "net/messages/ObjectSerializer.h"

namespace QXGAME::QXBoard {

/// Despite its name it writes no protocol buffers, but the format of its ObjectSerializer.
class ProtobufPacker final : public IMessagePacker {
public:
    /// Where the message classes are registered.
    ObjectSerializer& Serializer() { return serializer_; }

    engine::Bytes SerializeTo(const IMessage& obj) override {
        engine::MemoryStream stream;
        SerializeTo(obj, stream);
        return {stream.Data().begin(), stream.Data().end()};
    }

    void SerializeTo(const IMessage& obj, engine::MemoryStream& stream) override {
        serializer_.Serialize(obj, stream);
    }

    /// The data names its own class, so the type is not used.
    std::shared_ptr<IMessage> DeserializeFrom(const MessageType&, engine::MemoryStream& stream) override {
        return serializer_.Deserialize(stream);
    }

    // This packer reads in no other way: these give null.
    std::shared_ptr<IMessage> DeserializeFrom(const MessageType&, engine::ByteView, int, int) override {
        return {};
    }
    std::shared_ptr<IMessage> DeserializeFrom(IMessage&, engine::ByteView, int, int) override { return {}; }
    std::shared_ptr<IMessage> DeserializeFrom(IMessage&, engine::MemoryStream&) override { return {}; }

private:
    ObjectSerializer serializer_;
};

}  // namespace QXGAME::QXBoard
