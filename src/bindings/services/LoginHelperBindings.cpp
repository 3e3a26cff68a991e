#include "bindings/Bind.h"
#include "bindings/services/ServiceBindings.h"
#include "services/account/LoginHelper.h"

namespace bindings {

using QXGAME::QXBoard::LoginHelper;

void BindLoginHelper(lua::State& state) {
    lua::Class<LoginHelper>(state, "LoginHelper")
        .Constructor<>()
        .Static("InitSDK", &LoginHelper::InitSDK)
        .Static("OnDestroy", &LoginHelper::OnDestroy)
        .Static("Login", &LoginHelper::Login)
        .Defaults("", "", "")
        .Static("AutoLogin", &LoginHelper::AutoLogin)
        .Static("Logout", &LoginHelper::Logout)
        .Defaults("", "", false)
        .Static("SwitchUser", &LoginHelper::SwitchUser)
        .Static("QueryUserInfo", &LoginHelper::QueryUserInfo)
        .Static("GetLoginRet", &LoginHelper::GetLoginRet)
        .Static("GetWakeUpLoginRet", &LoginHelper::GetWakeUpLoginRet)
        .Static("ClearWakeUpLoginRet", &LoginHelper::ClearWakeUpLoginRet)
        .Static("Check", &LoginHelper::Check)
        .Defaults("", "", "")
        .Static("CheckLogin", &LoginHelper::CheckLogin)
        .Defaults("", "", "")
        .Static("ChannelPermissionAuth", &LoginHelper::ChannelPermissionAuth)
        .Defaults("", "", "")
        .Static("CheckUniversalLink", &LoginHelper::CheckUniversalLink)
        .Defaults("", "")
        .Static("IsAppInstalled", &LoginHelper::IsAppInstalled)
        .Defaults("")
        .Static("RegisterBaseRetCallback", &LoginHelper::RegisterBaseRetCallback)
        .Static("RemoveBaseRetCallback", &LoginHelper::RemoveBaseRetCallback)
        .Static("RegisterLoginRetCallback", &LoginHelper::RegisterLoginRetCallback)
        .Static("RemoveLoginRetCallback", &LoginHelper::RemoveLoginRetCallback);
}

}  // namespace bindings
