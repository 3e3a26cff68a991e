#pragma once

#include <string>

#include "platform/base/Callback.h"
#include "platform/sdk/AccountResults.h"

namespace QXGAME::QXBoard {

/// The scripts' way to the SDK's login module (platform/sdk/Account.h says what each call does). The
/// callbacks run on the main thread; they may be registered and removed on any.
class LoginHelper {
public:
    using Text = const std::string&;
    using BaseRetCallback = engine::Callback<void(const engine::sdk::AccountResult&)>;
    using LoginRetCallback = engine::Callback<void(const engine::sdk::LoginResult&)>;

    /// Acts once per process.
    static void InitSDK();

    /// Cuts the callbacks off from the results for good: a later InitSDK does not join them again.
    static void OnDestroy();

    static void AutoLogin();
    static void Login(Text channel, Text permissions, Text subChannel, Text extraJson);
    static void Logout(Text channel, Text subChannel, bool channelOnly);
    static bool SwitchUser(bool useLaunchUser);
    static void QueryUserInfo();
    static engine::sdk::LoginResult GetLoginRet();
    static engine::sdk::LoginResult GetWakeUpLoginRet();
    static void ClearWakeUpLoginRet();
    static void Check(Text channel, Text permissions, Text subChannel, Text extraJson);
    static void CheckLogin(Text channel, Text permissions, Text subChannel, Text extraJson);
    static void ChannelPermissionAuth(Text channel, Text permissions, Text subChannel, Text extraJson);
    static void CheckUniversalLink(Text channel, Text subChannel, Text extraJson);
    static bool IsAppInstalled(Text channel, Text extra);

    /// A wake-up result reaches each of these twice.
    static void RegisterBaseRetCallback(BaseRetCallback callback);
    static void RemoveBaseRetCallback(const BaseRetCallback& callback);

    static void RegisterLoginRetCallback(LoginRetCallback callback);
    static void RemoveLoginRetCallback(const LoginRetCallback& callback);

private:
    static void OnBaseResult(const engine::sdk::AccountResult& result);
    static void handleDiifAccount(const engine::sdk::AccountResult& result);

    static inline bool initialized = false;
};

}  // namespace QXGAME::QXBoard
