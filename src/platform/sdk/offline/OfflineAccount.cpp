#include "platform/sdk/offline/OfflineAccount.h"

#include <utility>

namespace engine::sdk {
namespace {

const char* Describe(AccountCode code) {
    switch (code) {
        case AccountCode::Success:
            return "Success";
        case AccountCode::NotInitialized:
            return "The account service has not been initialised";
        case AccountCode::NotAvailable:
            return "The service is not available";
        case AccountCode::NotLoggedIn:
            return "Nobody is logged in";
        case AccountCode::StorageFailed:
            return "The guest cannot be kept on this device";
    }
    return "";
}

AccountResult Outcome(AccountMethod method, AccountCode code) {
    return {method, code, Describe(code)};
}

AccountResult NotAvailable(AccountMethod method) {
    return Outcome(method, AccountCode::NotAvailable);
}

AccountCode ExpectLoggedIn(GuestFile& guest) {
    return guest.loggedIn ? AccountCode::Success : AccountCode::NotLoggedIn;
}

AccountCode LogIn(GuestFile& guest) {
    if (guest.openId.empty())
        guest.openId = GuestFile::NewOpenId();
    if (!std::exchange(guest.loggedIn, true))
        guest.Save();
    return AccountCode::Success;
}

AccountCode LogOut(GuestFile& guest) {
    if (!std::exchange(guest.loggedIn, false))
        return AccountCode::NotLoggedIn;
    guest.Save();
    return AccountCode::Success;
}

AccountCode Forget(GuestFile& guest) {
    guest.openId.clear();
    return LogOut(guest);
}

}  // namespace

void OfflineAccount::Login(Text channel, Text, Text, Text) {
    PostLoginResult(Attempt(AccountMethod::Login, channel, LogIn));
}

void OfflineAccount::AutoLogin() {
    PostLoginResult(Attempt(AccountMethod::AutoLogin, kGuestChannel, ExpectLoggedIn));
}

void OfflineAccount::QueryUserInfo() {
    PostLoginResult(Attempt(AccountMethod::QueryUserInfo, kGuestChannel, ExpectLoggedIn));
}

void OfflineAccount::CheckLogin(Text channel, Text, Text, Text) {
    PostLoginResult(Attempt(AccountMethod::CheckLogin, channel, ExpectLoggedIn));
}

void OfflineAccount::Logout(Text channel, Text, bool) {
    PostBaseResult(Attempt(AccountMethod::Logout, channel.empty() ? kGuestChannel : channel, LogOut));
}

void OfflineAccount::Check(Text channel, Text, Text, Text) {
    PostBaseResult(Attempt(AccountMethod::Check, channel, ExpectLoggedIn));
}

void OfflineAccount::ChannelPermissionAuth(Text, Text, Text, Text) {
    PostBaseResult(NotAvailable(AccountMethod::ChannelPermissionAuth));
}

void OfflineAccount::CheckUniversalLink(Text, Text, Text) {
    PostBaseResult(NotAvailable(AccountMethod::CheckUniversalLink));
}

LoginResult OfflineAccount::GetLoginRet() {
    return Attempt(AccountMethod::GetLoginRet, kGuestChannel, ExpectLoggedIn);
}

LoginResult OfflineAccount::GetWakeUpLoginRet() {
    return {Outcome(AccountMethod::WakeUp, AccountCode::NotLoggedIn)};
}

void OfflineAccount::Link(Text) {
    PostBaseResult(NotAvailable(AccountMethod::LinkAccount));
}

void OfflineAccount::Delete() {
    PostBaseResult(Attempt(AccountMethod::DeleteAccount, kGuestChannel, Forget));
}

void OfflineAccount::OpenUrl(Text url, WebViewOrientation, bool, bool, Text, bool) {
    results_.Post([this, url] { onResult.Raise({NotAvailable(AccountMethod::OpenWebView), url}); });
}

LoginResult OfflineAccount::Attempt(AccountMethod method, Text channel,
                                    AccountCode (*operation)(GuestFile&)) const {
    if (!initialized_)
        return {Outcome(method, AccountCode::NotInitialized)};
    if (channel != kGuestChannel)
        return {NotAvailable(method)};
    try {
        GuestFile guest = GuestFile::Load();
        LoginResult result{Outcome(method, operation(guest))};
        if (result.RetCode == AccountCode::Success) {
            result.OpenId = guest.openId;
            result.Channel = result.UserName = kGuestChannel;
        }
        return result;
    } catch (const IoError& error) {
        LoginResult result{Outcome(method, AccountCode::StorageFailed)};
        result.ThirdMsg = error.what();
        return result;
    }
}

void OfflineAccount::PostLoginResult(LoginResult result) {
    results_.Post([this, result = std::move(result)] { onLoginResult.Raise(result); });
}

void OfflineAccount::PostBaseResult(AccountResult result) {
    results_.Post([this, result = std::move(result)] { onBaseResult.Raise(result); });
}

}  // namespace engine::sdk
