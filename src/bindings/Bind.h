#pragma once

// What every file of bindings includes: the binding layer (platform/lua/Bind.h shows how to use it), and what
// the host adds to it.

#include "platform/lua/Bind.h"
#include "platform/scene/Prototype.h"

/// A template or a scene object.
template <>
struct engine::lua::Converter<engine::Prototype> {
    static std::string Expected() { return "Template or SceneObject"; }
    static std::optional<Prototype> Read(lua_State* lua, int index);
    static void Push(lua_State* lua, const Prototype& prototype);
};

namespace bindings {

namespace lua = engine::lua;

/// The entry through which scripts reach a MonoSingleton: `Name.Instance` and `Name.CreateSingleton()`.
template <class T>
void BindAccessor(lua::State& state, std::string name) {
    lua::Namespace(state, std::move(name))
        .Static("CreateSingleton", &T::CreateSingleton)
        .StaticReadOnly("Instance", &T::Instance);
}

}  // namespace bindings
