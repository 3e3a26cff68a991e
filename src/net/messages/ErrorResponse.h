/*
 * Holds an error number, a text and an RPC id as plain fields behind the IResponse interface.
 */
#pragma once

#include <string>
#include <utility>

#include "net/messages/IMessage.h"

namespace QXGAME::QXBoard {

/// A response that says nothing but what went wrong.
class ErrorResponse final : public IResponse {
public:
    int Error() const override { return error_; }
    void SetError(int error) override { error_ = error; }
    const std::string& Message() const override { return message_; }
    void SetMessage(std::string message) override { message_ = std::move(message); }
    int RpcId() const override { return rpcId_; }
    void SetRpcId(int rpcId) override { rpcId_ = rpcId; }

private:
    // These defaults hold for a new object only; one that comes from MessagePool again keeps its
    // earlier values.
    int error_ = 0;
    std::string message_;
    int rpcId_ = 0;
};

}  // namespace QXGAME::QXBoard
