#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <type_traits>
#include <utility>

#include "platform/base/Errors.h"

namespace engine {

/// What a callback runs, apart from its signature.
class CallbackTarget {
public:
    virtual ~CallbackTarget() = default;

    /// Whether both stand for one function. Targets made from one script function say yes.
    virtual bool Equals(const CallbackTarget& other) const { return this == &other; }

    /// Whether calling it can no longer do anything, as with a function of a closed Lua state.
    virtual bool IsExpired() const { return false; }
};

template <class Signature>
class Callback;

/// A function that someone hands over to be called later. Unlike std::function it can be compared (copies
/// are equal), and it survives being replaced or dropped by the very function that it is running.
template <class Result, class... Arguments>
class Callback<Result(Arguments...)> {
public:
    class Target : public CallbackTarget {
    public:
        virtual Result Call(Arguments... arguments) = 0;
    };

    Callback() = default;
    Callback(std::nullptr_t) {}
    explicit Callback(std::shared_ptr<Target> target) : target_(std::move(target)) {}

    template <class Function>
    requires(!std::same_as<Function, Callback> && std::is_invocable_r_v<Result, Function&, Arguments...>)
        Callback(Function function)
        : target_(std::make_shared<FunctionTarget<Function>>(std::move(function))) {}

    /// Throws NullReferenceError when empty.
    Result operator()(Arguments... arguments) const {
        const std::shared_ptr<Target> running = target_;
        if (!running)
            throw NullReferenceError("the callback is not set");
        return running->Call(std::forward<Arguments>(arguments)...);
    }

    explicit operator bool() const { return target_ != nullptr; }
    bool IsExpired() const { return target_ && target_->IsExpired(); }
    const Target* GetTarget() const { return target_.get(); }

    bool operator==(const Callback& other) const {
        return target_ == other.target_ || (target_ && other.target_ && target_->Equals(*other.target_));
    }

private:
    template <class Function>
    class FunctionTarget final : public Target {
    public:
        explicit FunctionTarget(Function function) : function_(std::move(function)) {}

        Result Call(Arguments... arguments) override {
            return static_cast<Result>(function_(std::forward<Arguments>(arguments)...));
        }

    private:
        Function function_;
    };

    std::shared_ptr<Target> target_;
};

using Action = Callback<void()>;

}  // namespace engine
