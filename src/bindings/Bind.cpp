/*
 * Lets a script pass either a scene object or a template where a prototype is expected. Reading
 * tries the scene object first and gives nothing when neither fits.
 */
#include "bindings/Bind.h"

#include "platform/assets/Template.h"

namespace engine::lua {

std::optional<Prototype> Converter<Prototype>::Read(lua_State* lua, int index) {
    if (const auto object = Converter<Ref<SceneObject>>::Read(lua, index))
        return Prototype(*object);
    if (const auto asset = Converter<std::shared_ptr<Template>>::Read(lua, index))
        return PrototypeOf(*asset);
    return std::nullopt;
}

void Converter<Prototype>::Push(lua_State* lua, const Prototype& prototype) {
    // Pushes the owner where there is one, and the root object otherwise.
    if (prototype.Owner())
        lua::Push(lua, prototype.Owner());
    else
        lua::Push(lua, prototype.Root());
}

}  // namespace engine::lua
