#pragma once

#include <concepts>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>

#include "platform/base/TypeName.h"
#include "platform/scene/Component.h"

namespace engine {

/// A component class as a value, for templates, clones and scripts.
struct ComponentType {
    std::string name;                      ///< "SoundManager"
    std::string fullName;                  ///< "QXGAME.QXBoard.SoundManager"
    const std::type_info* type = nullptr;  ///< The class itself, as the binding layer knows it

    /// Null for a class that cannot be made, such as an abstract one.
    std::unique_ptr<Component> (*create)() = nullptr;

    /// Whether the component is of this class or of one derived from it.
    bool (*matches)(const Component&) = nullptr;
};

template <std::derived_from<Component> T>
const ComponentType& ComponentTypeOf() {
    static const ComponentType* const type = [] {
        auto* made = new ComponentType{ShortTypeName(typeid(T)), FullTypeName(typeid(T)), &typeid(T)};
        if constexpr (std::default_initializable<T>)
            made->create = []() -> std::unique_ptr<Component> { return std::make_unique<T>(); };
        made->matches = [](const Component& component) {
            return dynamic_cast<const T*>(&component) != nullptr;
        };
        return made;
    }();
    return *type;
}

/// Makes a class known by its name and by its full name. May be repeated.
void RegisterComponent(const ComponentType& type);

template <std::derived_from<Component>... Types>
void RegisterComponents() {
    (RegisterComponent(ComponentTypeOf<Types>()), ...);
}

/// Null for a name that is not registered. "RectTransform" always is, and also goes by "Transform".
const ComponentType* FindComponentType(std::string_view name);

}  // namespace engine
