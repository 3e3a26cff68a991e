#pragma once

#include "bindings/OrNothing.h"

namespace bindings {

/// The login calls, which `Sdk.LoginModule` has as methods and `LoginHelper` as static functions, with the
/// same names and the same defaults for what a script leaves out. `add(name, function)` binds one to the
/// class and returns it, so that its defaults can follow.
template <class Target, class Add>
void AddLoginCalls(Add add) {
    add("Login", NilAsEmpty(&Target::Login)).Defaults("", "", "");
    add("AutoLogin", &Target::AutoLogin);
    add("Logout", NilAsEmpty(&Target::Logout)).Defaults("", "", false);
    add("SwitchUser", &Target::SwitchUser);
    add("QueryUserInfo", &Target::QueryUserInfo);
    add("GetLoginRet", &Target::GetLoginRet);
    add("GetWakeUpLoginRet", &Target::GetWakeUpLoginRet);
    add("ClearWakeUpLoginRet", &Target::ClearWakeUpLoginRet);
    add("Check", NilAsEmpty(&Target::Check)).Defaults("", "", "");
    add("CheckLogin", NilAsEmpty(&Target::CheckLogin)).Defaults("", "", "");
    add("ChannelPermissionAuth", NilAsEmpty(&Target::ChannelPermissionAuth)).Defaults("", "", "");
    add("CheckUniversalLink", NilAsEmpty(&Target::CheckUniversalLink)).Defaults("", "");
}

}  // namespace bindings
