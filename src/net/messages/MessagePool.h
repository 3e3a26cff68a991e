#pragma once

#include <memory>
#include <queue>
#include <unordered_map>

#include "net/messages/IMessage.h"

namespace QXGAME::QXBoard {

/// Spare messages, by class. They come back as they were recycled. Main thread only.
class MessagePool {
public:
    static MessagePool& Instance();

    /// The spare one that has waited longest, or a new one.
    std::shared_ptr<IMessage> Fetch(const MessageType& type);

    template <std::derived_from<IMessage> T>
    std::shared_ptr<T> Fetch() {
        return std::static_pointer_cast<T>(Fetch(MessageType::Of<T>()));
    }

    /// Files it under its own class, not the pointer's. Throws NullReferenceError.
    void Recycle(std::shared_ptr<IMessage> obj);

private:
    std::unordered_map<std::type_index, std::queue<std::shared_ptr<IMessage>>> dictionary;
};

}  // namespace QXGAME::QXBoard
