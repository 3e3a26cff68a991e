#pragma once

#include <memory>
#include <string>
#include <string_view>

#include <gmock/gmock.h>

#include "platform/lua/Value.h"

namespace test {

/// A Lua state to try things in. Its chunks are named "test". For one in which all of the host is bound,
/// derive from LuaTest (support/lua/LuaTest.h).
class Scripts : public testing::Test {
protected:
    engine::lua::State& State() { return *state_; }

    /// Runs a chunk and gives its first result. A Lua error, a failed `assert` for one, fails the test.
    engine::lua::Value Run(std::string_view code);

    /// The value of a Lua expression. One that is no T fails the test.
    template <class T>
    T Eval(const std::string& expression) {
        const engine::lua::Value value = Run("return " + expression);
        std::optional<T> result = value.As<T>();
        EXPECT_TRUE(result.has_value()) << expression << " is " << value.ToString();
        return result ? *std::move(result) : T{};
    }

    /// The error that a chunk raises. One that raises none fails the test.
    std::string ErrorOf(std::string_view code);

    template <class T>
    void SetGlobal(const char* name, T&& value) {
        state_->Protect([&](lua_State* lua) {
            engine::lua::Push(lua, std::forward<T>(value));
            lua_setglobal(lua, name);
        });
    }

    /// Closes the state, as a relaunch does, and opens an empty one.
    void Reopen();

private:
    std::shared_ptr<engine::lua::State> state_ = engine::lua::State::Open();
};

}  // namespace test
