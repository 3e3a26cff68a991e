#include "platform/sdk/Provider.h"

#include <optional>
#include <utility>

#include "platform/base/NeverDestroyed.h"

namespace engine::sdk {

void Install(Provider provider) {
    NeverDestroyed<std::optional<Provider>>() = std::move(provider);
}

const Provider& Installed() {
    const auto& provider = NeverDestroyed<std::optional<Provider>>();
    if (!provider)
        throw StateError("no game service is installed");
    return *provider;
}

}  // namespace engine::sdk
