#include "platform/sdk/offline/OfflineProvider.h"

#include "platform/scene/FrameLoop.h"
#include "platform/sdk/Core.h"
#include "platform/sdk/offline/OfflineAccount.h"
#include "platform/sdk/offline/OfflineUpdate.h"
#include "platform/sdk/offline/OfflineVoice.h"

namespace engine::sdk {
namespace {

// The offline modules share no machinery, have nobody to show an identity to, and keep no log.

class OfflineCore final : public Core {
    void Initialize() override {}
    void SetLogLevel(int) override {}
};

class OfflineService final : public Service {
    void Initialize(const AppIdentity&) override {}
    void SetLogger(LogPriority, LogHandler) override {}
};

}  // namespace

Provider MakeOfflineProvider() {
    const auto account = std::make_shared<OfflineAccount>();
    FrameLoop::AddSystem(FrameLoop::Phase::Events, [account] { account->DeliverResults(); });
    return {
        .core = std::make_shared<OfflineCore>(),
        .service = std::make_shared<OfflineService>(),
        .accountService = account,
        .login = account,
        .account = account,
        .tools = account,
        .privacy = std::make_shared<PrivacySettings>(),
        .webView = account,
        .voice = std::make_shared<OfflineVoice>(),
        .makeUpdateFactory = [] { return std::make_shared<OfflineUpdateFactory>(); },
    };
}

}  // namespace engine::sdk
