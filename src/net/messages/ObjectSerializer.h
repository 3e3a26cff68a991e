#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "net/messages/IMessage.h"
#include "platform/base/JsonRecords.h"
#include "platform/base/MemoryStream.h"

namespace QXGAME::QXBoard {

/// Writes a message as the name of its class and its fields as JSON, each behind a 32-bit count. Reading only
/// fills in fields, and only of classes that were registered, so a peer's data cannot choose code to run.
class ObjectSerializer {
public:
    /// T lists its fields with BOOST_DESCRIBE_STRUCT. `name` stands for it in the data.
    template <std::derived_from<IMessage> T>
    void Register(std::string name) {
        classes_.push_back(
            {std::move(name), MessageType::Of<T>(),
             [](const IMessage& from) { return engine::ToJson(static_cast<const T&>(from)); },
             [](const engine::Json& json, IMessage& to) { engine::FromJson(json, static_cast<T&>(to)); }});
    }

    /// Throws ArgumentError for a class that is not registered.
    void Serialize(const IMessage& message, engine::MemoryStream& stream) const;

    /// Reads one message, and leaves what follows it. Throws FormatError.
    std::shared_ptr<IMessage> Deserialize(engine::MemoryStream& stream) const;

private:
    struct Class {
        std::string name;
        MessageType type;
        engine::Json (*write)(const IMessage&);
        void (*read)(const engine::Json&, IMessage&);
    };

    std::vector<Class> classes_;
};

}  // namespace QXGAME::QXBoard
