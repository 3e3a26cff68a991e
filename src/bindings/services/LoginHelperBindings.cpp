/*
 * Exposes LoginHelper to Lua as static functions, from set-up and the login calls to registering
 * and removing callbacks.
 */
#include "bindings/Bind.h"
#include "bindings/OrNothing.h"
#include "bindings/services/LoginCalls.h"
#include "bindings/services/ServiceBindings.h"
#include "services/account/LoginHelper.h"

namespace bindings {

using QXGAME::QXBoard::LoginHelper;

void BindLoginHelper(lua::State& state) {
    lua::Class<LoginHelper> helper(state, "LoginHelper");
    helper.Constructor<>()
        .Static("InitSDK", &LoginHelper::InitSDK)
        .Static("OnDestroy", &LoginHelper::OnDestroy);
    // The same list of calls serves `Sdk.LoginModule`, so a change to it alters both classes.
    // Static replaces Method here, and the returned reference lets each call's defaults attach to
    // `helper`.
    AddLoginCalls<LoginHelper>([&](const char* name, auto call) -> auto& {
        return helper.Static(name, call);
    });
    helper.Static("IsAppInstalled", NilAsEmpty(&LoginHelper::IsAppInstalled))
        .Defaults("")
        .Static("RegisterBaseRetCallback", &LoginHelper::RegisterBaseRetCallback)
        .Static("RemoveBaseRetCallback", &LoginHelper::RemoveBaseRetCallback)
        .Static("RegisterLoginRetCallback", &LoginHelper::RegisterLoginRetCallback)
        .Static("RemoveLoginRetCallback", &LoginHelper::RemoveLoginRetCallback);
}

}  // namespace bindings
