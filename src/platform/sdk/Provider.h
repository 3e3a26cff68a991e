#pragma once

#include <memory>

#include "platform/base/Callback.h"

namespace engine::sdk {

class AccountOperations;
class AccountService;
class AccountTools;
class Core;
class LoginModule;
class Service;
class UpdateFactory;
class VoiceEngine;
class WebView;
struct PrivacySettings;

/// A game service, as all of its modules. To replace some of them only, start from MakeOfflineProvider.
struct Provider {
    std::shared_ptr<Core> core;
    std::shared_ptr<Service> service;

    std::shared_ptr<AccountService> accountService;
    std::shared_ptr<LoginModule> login;
    std::shared_ptr<AccountOperations> account;
    std::shared_ptr<AccountTools> tools;
    std::shared_ptr<PrivacySettings> privacy;
    std::shared_ptr<WebView> webView;

    std::shared_ptr<VoiceEngine> voice;

    /// Called for each update. It must not give null.
    Callback<std::shared_ptr<UpdateFactory>()> makeUpdateFactory;
};

/// Before the first scene loads. Throws ArgumentError, which names the field, when one is not set; what was
/// installed before then stays.
void Install(Provider provider);

/// Throws StateError when there is none.
const Provider& Installed();

}  // namespace engine::sdk
