/*
 * Keeps one queue of spare messages per class, which Recycle fills at the back and Fetch empties
 * from the front.
 */
#include "net/messages/MessagePool.h"

#include "platform/base/Errors.h"
#include "platform/base/NeverDestroyed.h"

namespace QXGAME::QXBoard {

MessagePool& MessagePool::Instance() {
    return engine::NeverDestroyed<MessagePool>();
}

std::shared_ptr<IMessage> MessagePool::Fetch(const MessageType& type) {
    // Creates an empty queue for a class not seen before.
    auto& spares = dictionary[type.id];
    if (spares.empty())
        return type.create();
    std::shared_ptr<IMessage> first = std::move(spares.front());
    spares.pop();
    return first;
}

void MessagePool::Recycle(std::shared_ptr<IMessage> obj) {
    if (!obj)
        throw engine::NullReferenceError("there is no message to recycle");
    // Looks up the object's real class, and must do so before `obj` is moved away.
    auto& spares = dictionary[typeid(*obj)];
    spares.push(std::move(obj));
}

}  // namespace QXGAME::QXBoard
