/*
 * Keeps the process-wide map through which a name, short or full, leads to its component type.
 */
#include "platform/scene/ComponentType.h"

#include <map>

#include "platform/base/NeverDestroyed.h"
#include "platform/scene/RectTransform.h"

namespace engine {
namespace {

struct Registry {
    // The transparent std::less<> lets a string_view be looked up without making a string.
    std::map<std::string, const ComponentType*, std::less<>> types{
        {"RectTransform", &ComponentTypeOf<RectTransform>()},
        {"Transform", &ComponentTypeOf<RectTransform>()},
    };
};

}  // namespace

void RegisterComponent(const ComponentType& type) {
    auto& types = NeverDestroyed<Registry>().types;
    // Assignment makes repeats harmless; a later type with the same short name takes that name
    // over.
    types[type.name] = &type;
    types[type.fullName] = &type;
}

const ComponentType* FindComponentType(std::string_view name) {
    const auto& types = NeverDestroyed<Registry>().types;
    const auto found = types.find(name);
    return found != types.end() ? found->second : nullptr;
}

}  // namespace engine
