#pragma once

#include <cstddef>
#include <string>
#include <vector>

struct lua_State;

namespace engine::lua {

struct Parameter {
    /// Null ends a list of parameters.
    std::string (*expected)();
    bool mayBeLeftOut;
};

/// One C++ function that scripts can call, without its type (Overloads.h makes them).
struct Overload {
    /// Reads the arguments from the bottom of the stack and calls. Returns the number of results, or, without
    /// having called, minus the position of the first argument that does not fit.
    int (*invoke)(lua_State* lua, const void* callable);

    const Parameter* parameters;
    int count;

    /// How many arguments a call must give.
    int required = 0;

    /// The values of the last `defaultCount` parameters: a table in the Lua registry.
    int defaults = 0;
    int defaultCount = 0;

    alignas(void*) std::byte callable[4 * sizeof(void*)] = {};
};

/// The overloads that go by one name. This is where C++ errors become Lua errors.
struct Function {
    void Add(Overload overload);

    /// Gives the latest overload the `count` values on top of the stack as defaults, and pops them.
    void SetDefaults(lua_State* lua, int count);

    /// Calls the first overload that fits the `given` values at the bottom of the stack.
    int Call(lua_State* lua, int given) const;

    /// As errors name it: "Engine.Transform.GetChild".
    std::string name;

    /// Whether the first argument is the object, which errors do not count.
    bool takesObject = false;

    /// Whether this sets a property, whose value is the last argument.
    bool assigns = false;

    std::vector<Overload> overloads;
};

}  // namespace engine::lua
