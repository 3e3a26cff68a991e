#pragma once

#include <string>

#include "platform/base/Event.h"
#include "platform/sdk/AccountResults.h"

// The account service. Its results are raised on the main thread, in a later frame than the call.

namespace engine::sdk {

/// The channel that needs no third party. The names of the others are the provider's.
inline constexpr char kGuestChannel[] = "Guest";

/// The entry to login, account operations, tools and web view: it is initialised before any of them is used.
class AccountService {
public:
    virtual ~AccountService() = default;

    virtual void SetDebug(bool debug) = 0;
    virtual void Initialize() = 0;
};

class LoginModule {
public:
    virtual ~LoginModule() = default;

    Event<const LoginResult&> onLoginResult;
    Event<const AccountResult&> onBaseResult;

    // Answered by onLoginResult.
    virtual void Login(const std::string& channel, const std::string& permissions,
                       const std::string& subChannel, const std::string& extraJson) = 0;
    virtual void AutoLogin() = 0;
    virtual void QueryUserInfo() = 0;
    virtual void CheckLogin(const std::string& channel, const std::string& permissions,
                            const std::string& subChannel, const std::string& extraJson) = 0;

    /// After a wake-up, chooses between its user and the present one. False when there is no choice to make.
    virtual bool SwitchUser(bool useLaunchUser) = 0;

    // Answered by onBaseResult. To Logout, an empty channel is the present one.
    virtual void Logout(const std::string& channel, const std::string& subChannel, bool channelOnly) = 0;
    virtual void Check(const std::string& channel, const std::string& permissions,
                       const std::string& subChannel, const std::string& extraJson) = 0;
    virtual void ChannelPermissionAuth(const std::string& channel, const std::string& permissions,
                                       const std::string& subChannel, const std::string& extraJson) = 0;
    virtual void CheckUniversalLink(const std::string& channel, const std::string& subChannel,
                                    const std::string& extraJson) = 0;

    // Answered at once.
    virtual LoginResult GetLoginRet() = 0;
    virtual LoginResult GetWakeUpLoginRet() = 0;
    virtual void ClearWakeUpLoginRet() = 0;
};

/// Changes to the account that is logged in, answered by LoginModule::onBaseResult.
class AccountOperations {
public:
    virtual ~AccountOperations() = default;

    /// Makes the account reachable through a further channel.
    virtual void Link(const std::string& channel) = 0;
    virtual void Delete() = 0;
};

class AccountTools {
public:
    virtual ~AccountTools() = default;

    /// Whether the channel's own application is on the device.
    virtual bool IsAppInstalled(const std::string& channel, const std::string& extra) = 0;
};

/// What the user has agreed to. A provider reads it before it touches sensitive information.
struct PrivacySettings {
    bool AllowDeviceInfo = false;
};

}  // namespace engine::sdk
