#include "bindings/Bind.h"
#include "bindings/OrNothing.h"
#include "bindings/services/ServiceBindings.h"
#include "services/account/LoginHelper.h"

namespace bindings {

using QXGAME::QXBoard::LoginHelper;

void BindLoginHelper(lua::State& state) {
    lua::Class<LoginHelper>(state, "LoginHelper")
        .Constructor<>()
        .Static("InitSDK", &LoginHelper::InitSDK)
        .Static("OnDestroy", &LoginHelper::OnDestroy)
        .Static("Login", NilAsEmpty(&LoginHelper::Login))
        .Defaults("", "", "")
        .Static("AutoLogin", &LoginHelper::AutoLogin)
        .Static("Logout", NilAsEmpty(&LoginHelper::Logout))
        .Defaults("", "", false)
        .Static("SwitchUser", &LoginHelper::SwitchUser)
        .Static("QueryUserInfo", &LoginHelper::QueryUserInfo)
        .Static("GetLoginRet", &LoginHelper::GetLoginRet)
        .Static("GetWakeUpLoginRet", &LoginHelper::GetWakeUpLoginRet)
        .Static("ClearWakeUpLoginRet", &LoginHelper::ClearWakeUpLoginRet)
        .Static("Check", NilAsEmpty(&LoginHelper::Check))
        .Defaults("", "", "")
        .Static("CheckLogin", NilAsEmpty(&LoginHelper::CheckLogin))
        .Defaults("", "", "")
        .Static("ChannelPermissionAuth", NilAsEmpty(&LoginHelper::ChannelPermissionAuth))
        .Defaults("", "", "")
        .Static("CheckUniversalLink", NilAsEmpty(&LoginHelper::CheckUniversalLink))
        .Defaults("", "")
        .Static("IsAppInstalled", NilAsEmpty(&LoginHelper::IsAppInstalled))
        .Defaults("")
        .Static("RegisterBaseRetCallback", &LoginHelper::RegisterBaseRetCallback)
        .Static("RemoveBaseRetCallback", &LoginHelper::RemoveBaseRetCallback)
        .Static("RegisterLoginRetCallback", &LoginHelper::RegisterLoginRetCallback)
        .Static("RemoveLoginRetCallback", &LoginHelper::RemoveLoginRetCallback);
}

}  // namespace bindings
