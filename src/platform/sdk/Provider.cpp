#include "platform/sdk/Provider.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/base/NeverDestroyed.h"

namespace engine::sdk {
namespace {

/// The host calls every module without asking first, so one that is missing would only show as a crash,
/// far from the provider that left it out.
void CheckComplete(const Provider& provider) {
    const std::pair<std::string_view, bool> fields[] = {
        {"core", provider.core != nullptr},
        {"service", provider.service != nullptr},
        {"accountService", provider.accountService != nullptr},
        {"login", provider.login != nullptr},
        {"account", provider.account != nullptr},
        {"tools", provider.tools != nullptr},
        {"privacy", provider.privacy != nullptr},
        {"webView", provider.webView != nullptr},
        {"voice", provider.voice != nullptr},
        {"makeUpdateFactory", static_cast<bool>(provider.makeUpdateFactory)},
    };
    for (const auto& [name, set] : fields) {
        if (!set)
            throw ArgumentError("the game service's provider leaves the field \"" + std::string(name) +
                                "\" unset; start from MakeOfflineProvider to replace only some modules");
    }
}

}  // namespace

void Install(Provider provider) {
    CheckComplete(provider);
    NeverDestroyed<std::optional<Provider>>() = std::move(provider);
}

const Provider& Installed() {
    const auto& provider = NeverDestroyed<std::optional<Provider>>();
    if (!provider)
        throw StateError("no game service is installed");
    return *provider;
}

}  // namespace engine::sdk
