#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/base/Callback.h"
#include "platform/base/Errors.h"
#include "platform/lua/Overloads.h"
#include "platform/lua/State.h"

namespace engine::lua {

/// Any script value, kept by the host. It holds its Lua state weakly: once that is closed the value is nil,
/// and whatever is done with it does nothing. Copies are cheap. Main thread only, destruction included.
class Value {
public:
    Value() = default;
    Value(std::nullptr_t) {}

    /// Keeps the value at that index.
    Value(lua_State* lua, int index);

    bool IsNil() const { return Type() == LUA_TNIL; }
    bool IsTable() const { return Type() == LUA_TTABLE; }
    bool IsFunction() const { return Type() == LUA_TFUNCTION; }

    /// Whether its state has been closed.
    bool IsExpired() const;

    /// Whether both are the very same table, function or host object, or both nil.
    bool IsSame(const Value& other) const;

    /// A field of a table or a host object; nil for any other value. An error in a metamethod is logged.
    Value Get(std::string_view key) const;

    /// As Lua's `tostring` gives it.
    std::string ToString() const;

    /// The value as a parameter of that type would take it; nothing when it does not fit, or has expired.
    template <class T>
    std::optional<T> As() const {
        std::optional<T> result;
        With([&](lua_State* lua) {
            if (auto read = Converter<T>::Read(lua, 1))
                result.emplace(*std::move(read));
        });
        return result;
    }

    /// Calls the value on its state's main thread and gives the first result, unless R is void. An error is
    /// logged with its traceback and gives R{}; so does a result that is neither an R nor nil.
    template <class R = Value, class... A>
    R Call(A&&... arguments) const {
        std::conditional_t<std::is_void_v<R>, bool, R> result{};
        With([&](lua_State* lua) {
            luaL_checkstack(lua, static_cast<int>(sizeof...(A)) + LUA_MINSTACK, nullptr);
            (lua::Push(lua, std::forward<A>(arguments)), ...);
            lua_call(lua, sizeof...(A), 1);
            if constexpr (!std::is_void_v<R>) {
                if (auto read = Converter<R>::Read(lua, 1))
                    result = *std::move(read);
                else if (!lua_isnil(lua, 1))
                    ThrowBadResult(lua, Converter<R>::Expected());
            }
        });
        return static_cast<R>(result);
    }

    /// Pushes nil in any state but its own.
    void Push(lua_State* lua) const;

private:
    struct Slot;

    int Type() const;

    /// Runs the body as State::Protect does, with the value at index 1. The body may destroy this Value.
    void With(State::Body body) const;

    [[noreturn]] static void ThrowBadResult(lua_State* lua, const std::string& expected);

    std::shared_ptr<const Slot> slot_;
};

template <>
struct Converter<Value> {
    static constexpr bool kMayBeLeftOut = true;

    static std::string Expected() { return "value"; }
    static std::optional<Value> Read(lua_State* lua, int index) { return Value(lua, index); }
    static void Push(lua_State* lua, const Value& value) { value.Push(lua); }
};

/// Callbacks that are made from one script function are equal, and expire with its state.
template <class R, class... A>
struct Converter<Callback<R(A...)>> {
    using Host = Callback<R(A...)>;

    static std::string Expected() { return "function"; }

    static std::optional<Host> Read(lua_State* lua, int index) {
        if (lua_isfunction(lua, index))
            return Host(std::shared_ptr<typename Host::Target>(new ScriptTarget(Value(lua, index))));
        return lua_isnil(lua, index) ? std::optional(Host()) : std::nullopt;
    }

    static void Push(lua_State* lua, const Host& callback) {
        if (!callback) {
            lua_pushnil(lua);
        } else if (const auto* script = dynamic_cast<const ScriptTarget*>(callback.GetTarget())) {
            script->function.Push(lua);
        } else {
            PushShared(lua, std::make_shared<Host>(callback), typeid(Host));
            lua_pushcclosure(lua, CallHost, 1);
        }
    }

private:
    struct ScriptTarget final : Host::Target {
        explicit ScriptTarget(Value value) : function(std::move(value)) {}

        R Call(A... arguments) override { return function.Call<R>(std::forward<A>(arguments)...); }
        bool IsExpired() const override { return function.IsExpired(); }

        bool Equals(const CallbackTarget& other) const override {
            const auto* script = dynamic_cast<const ScriptTarget*>(&other);
            return script && function.IsSame(script->function);
        }

        Value function;
    };

    static int CallHost(lua_State* lua) {
        const Borrowed<Host> callback = Borrow<Host>(lua, lua_upvalueindex(1));
        if (!callback)
            return 0;
        Function function{"callback"};
        function.Add(
            MakeOverload([&callback](A... arguments) { return (*callback)(std::forward<A>(arguments)...); }));
        return function.Call(lua, lua_gettop(lua));
    }
};

}  // namespace engine::lua
