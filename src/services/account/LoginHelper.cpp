/*
 * Forwards the scripts' login calls to the installed SDK module and relays its results back to
 * them. Calls go straight through, with no state kept here. Results take the other way: InitSDK
 * subscribes once to the module's two events, and those listeners raise the relay's own events,
 * where the scripts' callbacks are registered. Callbacks may therefore be registered before
 * InitSDK, but they hear nothing until it has run.
 */
#include "services/account/LoginHelper.h"

#include <utility>

#include "platform/base/ConcurrentEvent.h"
#include "platform/base/Log.h"
#include "platform/base/NeverDestroyed.h"
#include "platform/sdk/Account.h"
#include "platform/sdk/Provider.h"
#include "services/Subscriptions.h"

namespace QXGAME::QXBoard {

using namespace engine;

namespace {

// Joins the module to the scripts: the subscriptions feed the two events, and the events feed the
// registered callbacks.
struct Relay {
    ConcurrentEvent<const sdk::AccountResult&> baseResults;
    ConcurrentEvent<const sdk::LoginResult&> loginResults;
    Subscriptions subscriptions;
};

// One relay serves the whole process and is not destroyed at exit, so a late result or removal
// still finds it.
Relay& TheRelay() {
    return NeverDestroyed<Relay>();
}

// Looked up anew on each call, so these calls do not depend on the flag that InitSDK sets.
sdk::LoginModule& Module() {
    return *sdk::Installed().login;
}

}  // namespace

void LoginHelper::InitSDK() {
    const sdk::Provider& provider = sdk::Installed();
    // The exchange sets the flag and yields its old value, so the first call goes on and later
    // ones return here. Without it, a second call would subscribe again and each result would
    // arrive twice as often.
    if (std::exchange(initialized, true))
        return;
    // The listeners are in place before Initialize, so a result raised while the service starts is
    // not missed.
    Subscriptions& subscriptions = TheRelay().subscriptions;
    subscriptions.Add(provider.login, &sdk::LoginModule::onLoginResult,
                      [](const sdk::LoginResult& result) { TheRelay().loginResults.Raise(result); });
    subscriptions.Add(provider.login, &sdk::LoginModule::onBaseResult, &OnBaseResult);
    provider.accountService->SetDebug(true);
    provider.accountService->Initialize();
}

// Only the links to the module are cut. Registered callbacks stay in the relay's events, and calls
// such as Login still reach the module.
void LoginHelper::OnDestroy() {
    TheRelay().subscriptions.Cancel();
}

void LoginHelper::AutoLogin() {
    Module().AutoLogin();
}

void LoginHelper::Login(Text channel, Text permissions, Text subChannel, Text extraJson) {
    Module().Login(channel, permissions, subChannel, extraJson);
}

void LoginHelper::Logout(Text channel, Text subChannel, bool channelOnly) {
    Module().Logout(channel, subChannel, channelOnly);
}

bool LoginHelper::SwitchUser(bool useLaunchUser) {
    return Module().SwitchUser(useLaunchUser);
}

void LoginHelper::QueryUserInfo() {
    Module().QueryUserInfo();
}

sdk::LoginResult LoginHelper::GetLoginRet() {
    return Module().GetLoginRet();
}

sdk::LoginResult LoginHelper::GetWakeUpLoginRet() {
    return Module().GetWakeUpLoginRet();
}

void LoginHelper::ClearWakeUpLoginRet() {
    Module().ClearWakeUpLoginRet();
}

void LoginHelper::Check(Text channel, Text permissions, Text subChannel, Text extraJson) {
    Module().Check(channel, permissions, subChannel, extraJson);
}

void LoginHelper::CheckLogin(Text channel, Text permissions, Text subChannel, Text extraJson) {
    Module().CheckLogin(channel, permissions, subChannel, extraJson);
}

void LoginHelper::ChannelPermissionAuth(Text channel, Text permissions, Text subChannel, Text extraJson) {
    Module().ChannelPermissionAuth(channel, permissions, subChannel, extraJson);
}

void LoginHelper::CheckUniversalLink(Text channel, Text subChannel, Text extraJson) {
    Module().CheckUniversalLink(channel, subChannel, extraJson);
}

bool LoginHelper::IsAppInstalled(Text channel, Text extra) {
    // This query belongs to the provider's tools, not to the login module.
    return sdk::Installed().tools->IsAppInstalled(channel, extra);
}

void LoginHelper::RegisterBaseRetCallback(BaseRetCallback callback) {
    TheRelay().baseResults.Add(std::move(callback));
}

void LoginHelper::RemoveBaseRetCallback(const BaseRetCallback& callback) {
    TheRelay().baseResults.Remove(callback);
}

void LoginHelper::RegisterLoginRetCallback(LoginRetCallback callback) {
    LogInfo("RegisterLoginRetCallback");
    TheRelay().loginResults.Add(std::move(callback));
}

void LoginHelper::RemoveLoginRetCallback(const LoginRetCallback& callback) {
    LogInfo("RemoveLoginRetCallback");
    TheRelay().loginResults.Remove(callback);
}

// An ordinary result is raised once. A wake-up result is raised here and again by
// handleDiifAccount, so a callback must bear hearing the same one twice.
void LoginHelper::OnBaseResult(const sdk::AccountResult& result) {
    TheRelay().baseResults.Raise(result);
    if (result.MethodId == sdk::AccountMethod::WakeUp)
        handleDiifAccount(result);
}

void LoginHelper::handleDiifAccount(const sdk::AccountResult& result) {
    TheRelay().baseResults.Raise(result);
}

}  // namespace QXGAME::QXBoard
