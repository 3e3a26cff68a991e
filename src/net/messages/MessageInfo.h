#pragma once

#include <cstdint>
#include <memory>
#include <utility>

#include "net/messages/IMessage.h"

namespace QXGAME::QXBoard {

/// The opcodes that the message framework keeps for itself.
struct Opcode {
    static constexpr std::uint16_t ActorResponse = 1;
    static constexpr std::uint16_t FrameMessage = 2;
    static constexpr std::uint16_t OneFrameMessage = 3;
};

/// A message with the opcode that it travels under.
class MessageInfo {
public:
    MessageInfo(std::uint16_t opcode, std::shared_ptr<IMessage> message)
        : opcode_(opcode), message_(std::move(message)) {}

    std::uint16_t Opcode() const { return opcode_; }
    const std::shared_ptr<IMessage>& Message() const { return message_; }

private:
    std::uint16_t opcode_;
    std::shared_ptr<IMessage> message_;
};

}  // namespace QXGAME::QXBoard
