/*
 * Gives messages their common base interfaces, and describes a message class by its id and a
 * function that makes one. The pool and the serializer can thus look up and create messages
 * without knowing their classes.
 */
#pragma once

#include <concepts>
#include <memory>
#include <string>
#include <typeindex>

namespace QXGAME::QXBoard {

class IMessage {
public:
    // Being virtual, it also lets typeid on a reference find the real class.
    virtual ~IMessage() = default;
};

class IRequest : public IMessage {
public:
    virtual int RpcId() const = 0;
    virtual void SetRpcId(int rpcId) = 0;
};

class IResponse : public IMessage {
public:
    virtual int Error() const = 0;
    virtual void SetError(int error) = 0;
    virtual const std::string& Message() const = 0;
    virtual void SetMessage(std::string message) = 0;
    virtual int RpcId() const = 0;
    virtual void SetRpcId(int rpcId) = 0;
};

/// A message class as a value.
struct MessageType {
    template <std::derived_from<IMessage> T>
    static MessageType Of() {
        // The lambda captures nothing, so it converts to a plain function pointer. T needs a
        // default constructor.
        return {typeid(T), []() -> std::shared_ptr<IMessage> { return std::make_shared<T>(); }};
    }

    std::type_index id;
    std::shared_ptr<IMessage> (*create)();
};

}  // namespace QXGAME::QXBoard
