/*
 * Scripts call the account and web view API while a recording SDK writes down what reaches it, so
 * expected behaviour is compared as plain text. Results travel the other way: a test raises an
 * event on the recording account and looks at which callbacks heard it. Web view results raised on
 * another thread are followed up to the frame in which the panel and the scripts receive them.
 */
#include <thread>

#include "RecordedTest.h"
#include "platform/assets/ObjectBuilding.h"
#include "platform/scene/World.h"
#include "services/account/LoginHelper.h"
#include "services/account/TestWebView.h"

namespace {

using namespace engine;
using namespace QXGAME::QXBoard;
using sdk::AccountMethod;
using testing::HasSubstr;
using AccountTest = test::RecordedTest;

TEST_F(AccountTest, InitialisesOnceAndForwardsUnchanged) {
    EXPECT_EQ(CallsOf("L = LoginHelper; L.InitSDK(); L.InitSDK()"), "SetDebug(true) Initialize()");
    for (const std::string name : {"Login", "Check", "CheckLogin", "ChannelPermissionAuth"})
        EXPECT_EQ(CallsOf("L." + name + "('a', 'b', 'c', 'd')"), name + "(a,b,c,d)");
    EXPECT_EQ(CallsOf("L.AutoLogin() L.QueryUserInfo() L.ClearWakeUpLoginRet() L.Logout('a', 'b', true) "
                      "L.CheckUniversalLink('a', 'b', 'c')"),
              "AutoLogin() QueryUserInfo() ClearWakeUpLoginRet() Logout(a,b,true) CheckUniversalLink(a,b,c)");
    // A nil in the middle and a missing last argument both arrive as empty strings, so the
    // recorder still shows four fields in "a,,c,".
    EXPECT_EQ(CallsOf("L.Login('a', nil, 'c') L.Logout(nil, nil, true)"), "Login(a,,c,) Logout(,,true)");
    Run(R"(assert(L.SwitchUser(true) and not L.SwitchUser(false) and L.IsAppInstalled('a', 'b'))
           assert(L.GetLoginRet().OpenId == 'present' and L.GetWakeUpLoginRet().OpenId == 'waking'))");
}

TEST_F(AccountTest, FansResultsOutUntilRemovedOrDestroyed) {
    CallsOf(R"(
        function onBase(result) Hear('base')(result.MethodId) end
        function onLogin(result) Hear('login')(result.RetMsg, result.OpenId) end
        LoginHelper.InitSDK()
        LoginHelper.RegisterBaseRetCallback(onBase)
        LoginHelper.RegisterLoginRetCallback(onLogin)
        LoginHelper.RegisterLoginRetCallback(onLogin)
    )");
    // Registering the same function twice is not merged: it logs twice, and one login result is
    // then heard twice.
    EXPECT_EQ(test::TakeInfos("RegisterLoginRetCallback"), 2);
    const auto raiseAll = [&] {
        account_->onBaseResult.Raise({AccountMethod::Logout});
        account_->onBaseResult.Raise({AccountMethod::WakeUp});
        account_->onLoginResult.Raise({{.RetMsg = "ok"}, "me"});
        return Calls();
    };
    // One raise of WakeUp reaches the single base callback twice, while one raise of Logout
    // reaches it once.
    EXPECT_EQ(raiseAll(), "base(3) base(119) base(119) login(ok,me) login(ok,me)");

    // Removal takes out one registration, not every copy, so the login callback is still heard
    // once.
    Run("LoginHelper.RemoveBaseRetCallback(onBase); LoginHelper.RemoveLoginRetCallback(onLogin)");
    EXPECT_EQ(raiseAll(), "login(ok,me)");

    Run("LoginHelper.RegisterBaseRetCallback(onBase); LoginHelper.OnDestroy(); LoginHelper.InitSDK()");
    // The empty text proves two things: OnDestroy dropped the callbacks, and the InitSDK after it
    // did not initialise the SDK again.
    EXPECT_EQ(raiseAll(), "");
}

TEST_F(AccountTest, LosesNoCallbackThatThreadsRegisterAtOnce) {
    LoginHelper::InitSDK();
    int heard = 0;
    std::vector<std::jthread> threads(4);
    for (std::jthread& thread : threads) {
        thread = std::jthread([&] {
            for (int i = 0; i < 100; ++i)
                LoginHelper::RegisterBaseRetCallback([&](const sdk::AccountResult&) { ++heard; });
        });
    }
    // Destroying the jthreads joins them, so 4 x 100 registrations are complete before the raise
    // and the plain counter is touched by one thread.
    threads.clear();
    account_->onBaseResult.Raise({});
    EXPECT_EQ(heard, 400);
}

TEST_F(AccountTest, WebViewResultsReachThePanelAndTheScriptsOnTheMainThread) {
    // Its button opens the address, as the template says.
    const auto made = BuildTemplate("WebView", R"({"components": [
        {"type": "TestWebView", "ipt_url": "Url", "txt_ret": "Result"}], "children": [
        {"name": "Url", "components": [{"type": "InputField"}]}, {"name": "Result", "components": [{"type": "Text"}]},
        {"name": "Open", "components": [{"type": "Button",
            "onClick": [{"target": "..", "component": "TestWebView", "method": "OpenURL"}]}]}]})",
                                    [](const std::string&) { return AssetList(); });
    SetGlobal("panel", Instantiate(PrototypeOf(made)));
    const Ref<TestWebView> panel = Eval<Ref<SceneObject>>("panel")->GetComponent<TestWebView>();
    // Held apart from the panel, because the label is still read after the panel is destroyed.
    const Ref<Text> label = panel->txt_ret;
    Run("function onPage(result) Hear('page')(result.Message) end; Sdk.WebView.AddResultListener(onPage)");
    test::StepFrames();
    Run(R"(panel.transform:Find("Url"):GetComponent("InputField").text = "https://board.test"
           panel.transform:Find("Open"):GetComponent("Button").onClick:Invoke())");
    EXPECT_EQ(Calls(), "SetDebug(true) Initialize() OpenUrl(https://board.test,1,true,true,,false)");

    std::jthread([&] { account_->onResult.Raise({{.RetMsg = "ok"}, "url", "first"}); }).join();
    // The raise came from a thread that has already ended, yet neither label nor script has
    // changed: the result waits for the next frame.
    EXPECT_EQ(label->GetText() + Calls(), "");
    EXPECT_EQ(CallsOfFrames(1), "page(first)");
    EXPECT_THAT(label->GetText(), AllOf(HasSubstr(R"("RetMsg":"ok")"), HasSubstr(R"("Message":"first")")));

    World::DestroyImmediate(panel);
    Run("Sdk.WebView.RemoveResultListener(onPage)");
    account_->onResult.Raise({{}, "url", "second"});
    EXPECT_EQ(CallsOfFrames(2), "");
    // With panel and listener gone, the second result changes nothing and the label keeps its old
    // text.
    EXPECT_THAT(label->GetText(), HasSubstr("first"));
}

}  // namespace
