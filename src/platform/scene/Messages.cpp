/*
 * Posted messages wait in a mailbox behind a mutex until DeliverAll takes them all and hands them
 * out in the order they were posted.
 */
#include "platform/scene/Messages.h"

#include <mutex>
#include <utility>
#include <vector>

#include <fmt/core.h>

#include "platform/base/Log.h"
#include "platform/base/NeverDestroyed.h"
#include "platform/scene/Lifecycle.h"
#include "platform/scene/World.h"

namespace engine {
namespace {

struct Message {
    std::string objectName;
    std::string method;
    std::string argument;
};

struct Mailbox {
    std::vector<Message> TakeAll() {
        const std::scoped_lock lock(mutex);
        // The lock covers only this exchange, not the delivery, so a handler can call Post without
        // a deadlock. Its message waits for the next DeliverAll.
        return std::exchange(messages, {});
    }

    std::mutex mutex;
    std::vector<Message> messages;
};

}  // namespace

void Messages::Post(std::string objectName, std::string method, std::string argument) {
    auto& mailbox = NeverDestroyed<Mailbox>();
    const std::scoped_lock lock(mailbox.mutex);
    mailbox.messages.push_back({std::move(objectName), std::move(method), std::move(argument)});
}

void Messages::DeliverAll() {
    for (const Message& message : NeverDestroyed<Mailbox>().TakeAll()) {
        // Looked up just before delivery, so a message can reach an object that an earlier one
        // created or renamed.
        const Ref<SceneObject> object = World::Find(message.objectName);
        if (!object || !Lifecycle::Deliver(*object, message.method, message.argument))
            LogWarning(
                fmt::format("no object \"{}\" takes the message {}", message.objectName, message.method));
    }
}

}  // namespace engine
