/*
 * Takes a complete offline provider, leaves out one module at a time and expects the installation
 * to be refused with the name of that module. After each refusal the provider installed at the
 * start must still be in place.
 */
#include <functional>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "platform/sdk/Core.h"
#include "platform/sdk/Provider.h"
#include "platform/sdk/offline/OfflineProvider.h"

namespace {

using namespace engine;
using testing::HasSubstr;

TEST(ProviderTest, OneWithAModuleLeftOutIsRefusedByName) {
    sdk::Install(sdk::MakeOfflineProvider());
    // Holding the pointer keeps this core alive, so a later core cannot have the same address and
    // pass the comparison by chance.
    const std::shared_ptr<sdk::Core> installed = sdk::Installed().core;

    const std::pair<const char*, std::function<void(sdk::Provider&)>> cases[] = {
        {"core", [](sdk::Provider& p) { p.core = nullptr; }},
        {"service", [](sdk::Provider& p) { p.service = nullptr; }},
        {"accountService", [](sdk::Provider& p) { p.accountService = nullptr; }},
        {"login", [](sdk::Provider& p) { p.login = nullptr; }},
        {"account", [](sdk::Provider& p) { p.account = nullptr; }},
        {"tools", [](sdk::Provider& p) { p.tools = nullptr; }},
        {"privacy", [](sdk::Provider& p) { p.privacy = nullptr; }},
        {"webView", [](sdk::Provider& p) { p.webView = nullptr; }},
        {"voice", [](sdk::Provider& p) { p.voice = nullptr; }},
        {"makeUpdateFactory", [](sdk::Provider& p) { p.makeUpdateFactory = nullptr; }},
    };
    for (const auto& [field, leaveOut] : cases) {
        // A new provider for each case, since the previous one was moved from and lacks a module.
        sdk::Provider provider = sdk::MakeOfflineProvider();
        leaveOut(provider);
        // The matcher calls the lambda itself to catch the exception. For the first case the
        // message must contain "core" in quotes, followed by unset.
        EXPECT_THAT([&] { sdk::Install(std::move(provider)); },
                    testing::ThrowsMessage<ArgumentError>(HasSubstr(fmt::format("\"{}\" unset", field))));
        EXPECT_EQ(sdk::Installed().core, installed) << field;
    }
}

}  // namespace
