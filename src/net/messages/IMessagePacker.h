/*
 * Sets the interface between messages and their byte format, which each implementation chooses.
 * The overloads differ in where the bytes lie, and in whether a type or an existing instance is
 * given.
 */
#pragma once

#include <memory>

#include "net/messages/IMessage.h"
#include "platform/base/MemoryStream.h"

namespace QXGAME::QXBoard {

/// Turns messages into bytes and back.
class IMessagePacker {
public:
    virtual ~IMessagePacker() = default;

    virtual engine::Bytes SerializeTo(const IMessage& obj) = 0;
    virtual void SerializeTo(const IMessage& obj, engine::MemoryStream& stream) = 0;

    // The result can be null, as it is in ProtobufPacker, so callers have to check it.
    virtual std::shared_ptr<IMessage> DeserializeFrom(const MessageType& type, engine::ByteView bytes,
                                                      int index, int count) = 0;
    virtual std::shared_ptr<IMessage> DeserializeFrom(IMessage& instance, engine::ByteView bytes, int index,
                                                      int count) = 0;
    // The result may be of another class than `type`: ProtobufPacker goes by the name in the data.
    virtual std::shared_ptr<IMessage> DeserializeFrom(const MessageType& type,
                                                      engine::MemoryStream& stream) = 0;
    virtual std::shared_ptr<IMessage> DeserializeFrom(IMessage& instance, engine::MemoryStream& stream) = 0;
};

}  // namespace QXGAME::QXBoard
