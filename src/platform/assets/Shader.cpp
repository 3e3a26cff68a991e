/*
 * Looks shaders up by name, first among those passed to Remember and then in the open bundles. The
 * index holds weak references, so it keeps no shader alive.
 */
#include "platform/assets/Shader.h"

#include <map>

#include "platform/assets/Bundle.h"
#include "platform/base/NeverDestroyed.h"
#include "platform/base/Strings.h"

namespace engine {
namespace {

struct LoadedShaders {
    std::map<std::string, std::weak_ptr<Shader>> byName;
};

}  // namespace

std::shared_ptr<Shader> Shader::Find(std::string_view name) {
    const auto& loaded = NeverDestroyed<LoadedShaders>().byName;
    // An entry whose shader has gone or was destroyed counts as absent, and the bundles are
    // searched instead.
    if (const auto found = loaded.find(ToLower(name)); found != loaded.end() && IsAlive(found->second.lock()))
        return found->second.lock();
    for (const std::shared_ptr<Bundle>& bundle : Bundle::AllOpen()) {
        if (const BundleEntry* entry = bundle->FindNamed(AssetKind::Shader, name))
            return bundle->Load<Shader>(entry->path);
    }
    return nullptr;
}

void Shader::Remember(const std::shared_ptr<Shader>& shader) {
    // A later shader of the same name, ignoring case, takes the earlier one's place.
    NeverDestroyed<LoadedShaders>().byName[ToLower(shader->Name())] = shader;
}

}  // namespace engine
