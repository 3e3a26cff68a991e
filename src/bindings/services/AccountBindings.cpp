/*
 * Puts the account side of the SDK into the script table `Sdk`: login, account operations,
 * privacy, tools, the web view and their results. Scripts reach each service through a static
 * `Instance`, whose lambda calls Installed() at every read, so they get what is installed at that
 * moment and not what was there when the class was bound. Results can only be read.
 */
#include "bindings/OrNothing.h"
#include "bindings/services/DescribedEnum.h"
#include "bindings/services/LoginCalls.h"
#include "bindings/services/SdkBindings.h"
#include "platform/sdk/Account.h"
#include "platform/sdk/Provider.h"
#include "platform/sdk/WebView.h"
#include "services/account/WebViewResults.h"

namespace bindings {

using namespace engine::sdk;
using namespace QXGAME::QXBoard;

void BindSdkAccountResult(lua::State& state) {
    // The codes are constants of the result class, so a script compares RetCode with
    // `Sdk.AccountResult.Success` and needs no bare numbers.
    lua::Class<AccountResult>(state, "Sdk.AccountResult")
        .ReadOnly("MethodId", &AccountResult::MethodId)
        .ReadOnly("RetCode", &AccountResult::RetCode)
        .ReadOnly("RetMsg", &AccountResult::RetMsg)
        .ReadOnly("ThirdCode", &AccountResult::ThirdCode)
        .ReadOnly("ThirdMsg", &AccountResult::ThirdMsg)
        .ReadOnly("ExtraJson", &AccountResult::ExtraJson)
        .Constant("Success", AccountCode::Success)
        .Constant("NotInitialized", AccountCode::NotInitialized)
        .Constant("NotAvailable", AccountCode::NotAvailable)
        .Constant("NotLoggedIn", AccountCode::NotLoggedIn)
        .Constant("StorageFailed", AccountCode::StorageFailed);
}

void BindSdkLoginResult(lua::State& state) {
    lua::Class<LoginResult>(state, "Sdk.LoginResult")
        .ReadOnly("OpenId", &LoginResult::OpenId)
        .ReadOnly("Token", &LoginResult::Token)
        .ReadOnly("Channel", &LoginResult::Channel)
        .ReadOnly("UserName", &LoginResult::UserName);
}

void BindSdkChannel(lua::State& state) {
    // A namespace is enough here, as there is no object behind the name, only a constant.
    lua::Namespace(state, "Sdk.Channel").Constant("Guest", kGuestChannel);
}

void BindSdkAccountMethod(lua::State& state) {
    // The script names come from the enumeration's own description: a value described there
    // appears in Lua without a change here, and renaming one also renames it for scripts.
    BindDescribedEnum<AccountMethod>(state, "Sdk.AccountMethod");
}

void BindSdkAccountOperations(lua::State& state) {
    lua::Class<AccountOperations>(state, "Sdk.AccountOperations")
        .StaticReadOnly("Instance", [] { return Installed().account; })
        .Method("Link", &AccountOperations::Link)
        .Method("Delete", &AccountOperations::Delete);
}

void BindSdkAccountService(lua::State& state) {
    lua::Class<AccountService>(state, "Sdk.AccountService")
        .StaticReadOnly("Instance", [] { return Installed().accountService; })
        .Method("SetDebug", &AccountService::SetDebug)
        .Method("Initialize", &AccountService::Initialize);
}

void BindSdkLoginModule(lua::State& state) {
    // The class is held in a variable, not built in a single chain, because AddLoginCalls adds its
    // methods later through the lambda below.
    lua::Class<LoginModule> module(state, "Sdk.LoginModule");
    module.StaticReadOnly("Instance", [] { return Installed().login; });
    // The return type `auto&` matters: AddLoginCalls chains Defaults onto what this returns, and
    // the reference makes them land on `module` itself and not on a copy. Binding with Method
    // makes these calls need an instance, unlike those of `LoginHelper`.
    AddLoginCalls<LoginModule>([&](const char* name, auto call) -> auto& {
        return module.Method(name, call);
    });
}

void BindSdkAccountTools(lua::State& state) {
    // Nil and an omitted name both reach IsAppInstalled as an empty string.
    lua::Class<AccountTools>(state, "Sdk.AccountTools")
        .StaticReadOnly("Instance", [] { return Installed().tools; })
        .Method("IsAppInstalled", NilAsEmpty(&AccountTools::IsAppInstalled))
        .Defaults("");
}

void BindSdkPrivacySettings(lua::State& state) {
    lua::Class<PrivacySettings>(state, "Sdk.PrivacySettings")
        .StaticReadOnly("Instance", [] { return Installed().privacy; })
        .Property("AllowDeviceInfo", &PrivacySettings::AllowDeviceInfo);
}

void BindSdkWebView(lua::State& state) {
    // The five defaults fill the end of the argument list, so `OpenUrl(url)` runs as `OpenUrl(url,
    // Auto, true, true, "", false)`. The listener functions are static and work on the list from
    // WebViewResults::OnMainThread(), so they need no web view instance. Removal takes the
    // listener itself, so a script should keep the function it added: a second closure with the
    // same body may be a different value in Lua.
    lua::Class<WebView>(state, "Sdk.WebView")
        .StaticReadOnly("Instance", [] { return Installed().webView; })
        .Method("OpenUrl", &WebView::OpenUrl)
        .Defaults(WebViewOrientation::Auto, true, true, "", false)
        .Static("AddResultListener",
                [](WebViewResults::Listener listener) { WebViewResults::OnMainThread().Add(listener); })
        .Static("RemoveResultListener",
                [](WebViewResults::Listener listener) { WebViewResults::OnMainThread().Remove(listener); });
}

void BindSdkWebViewOrientation(lua::State& state) {
    BindDescribedEnum<WebViewOrientation>(state, "Sdk.WebViewOrientation");
}

void BindSdkWebViewResult(lua::State& state) {
    // Instances come from C++ alone, since no constructor is bound; a listener reads the two
    // fields and cannot change them.
    lua::Class<WebViewResult>(state, "Sdk.WebViewResult")
        .ReadOnly("Url", &WebViewResult::Url)
        .ReadOnly("Message", &WebViewResult::Message);
}

}  // namespace bindings
