#pragma once

#include <string>

#include "platform/sdk/Account.h"
#include "platform/sdk/WebView.h"
#include "platform/sdk/offline/GuestFile.h"
#include "platform/sdk/offline/PendingResults.h"

namespace engine::sdk {

/// An account service with one user: the device's guest. No server vouches for the guest, so there is no
/// token. Every other channel, and the web view, answer AccountCode::NotAvailable.
class OfflineAccount final : public AccountService,
                             public LoginModule,
                             public AccountOperations,
                             public AccountTools,
                             public WebView {
public:
    using Text = const std::string&;

    void DeliverResults() { results_.Deliver(); }

    void SetDebug(bool) override {}
    void Initialize() override { initialized_ = true; }

    void Login(Text channel, Text, Text, Text) override;
    void AutoLogin() override;
    void QueryUserInfo() override;
    void CheckLogin(Text channel, Text, Text, Text) override;
    void Logout(Text channel, Text, bool) override;
    void Check(Text channel, Text, Text, Text) override;
    void ChannelPermissionAuth(Text, Text, Text, Text) override;
    void CheckUniversalLink(Text, Text, Text) override;
    LoginResult GetLoginRet() override;

    // No other application ever starts this one.
    bool SwitchUser(bool) override { return false; }
    LoginResult GetWakeUpLoginRet() override;
    void ClearWakeUpLoginRet() override {}

    void Link(Text) override;
    void Delete() override;

    bool IsAppInstalled(Text, Text) override { return false; }

    void OpenUrl(Text url, WebViewOrientation, bool, bool, Text, bool) override;

private:
    /// Runs an operation on the stored guest, if the service is initialised and the channel is the guest's.
    LoginResult Attempt(AccountMethod method, Text channel, AccountCode (*operation)(GuestFile&)) const;

    void PostLoginResult(LoginResult result);
    void PostBaseResult(AccountResult result);

    PendingResults results_;
    bool initialized_ = false;
};

}  // namespace engine::sdk
