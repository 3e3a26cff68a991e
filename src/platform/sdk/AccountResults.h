#pragma once

#include <string>

#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>

namespace engine::sdk {

/// The call that a result answers.
enum class AccountMethod {
    None,
    Login,
    AutoLogin,
    Logout,
    SwitchUser,
    QueryUserInfo,
    GetLoginRet,
    Check,
    CheckLogin,
    ChannelPermissionAuth,
    CheckUniversalLink,
    LinkAccount,
    DeleteAccount,
    OpenWebView,
    WakeUp = 119,  ///< Not asked for: another application started this one with a user of its own.
};
BOOST_DESCRIBE_ENUM(AccountMethod, None, Login, AutoLogin, Logout, SwitchUser, QueryUserInfo, GetLoginRet,
                    Check, CheckLogin, ChannelPermissionAuth, CheckUniversalLink, LinkAccount, DeleteAccount,
                    OpenWebView, WakeUp)

/// A provider may use further numbers for its own failures.
enum class AccountCode { Success, NotInitialized, NotAvailable, NotLoggedIn, StorageFailed };

struct AccountResult {
    AccountMethod MethodId = AccountMethod::None;
    AccountCode RetCode = AccountCode::Success;
    std::string RetMsg;

    /// What the login channel itself answered.
    int ThirdCode = 0;
    std::string ThirdMsg;

    std::string ExtraJson;
};
BOOST_DESCRIBE_STRUCT(AccountResult, (), (MethodId, RetCode, RetMsg, ThirdCode, ThirdMsg, ExtraJson))

/// The user's fields are empty after a failure.
struct LoginResult : AccountResult {
    std::string OpenId;
    std::string Token;
    std::string Channel;
    std::string UserName;
};

struct WebViewResult : AccountResult {
    std::string Url;

    /// What the page's script sent, if that is what this result reports.
    std::string Message;
};
BOOST_DESCRIBE_STRUCT(WebViewResult, (AccountResult), (Url, Message))

}  // namespace engine::sdk
