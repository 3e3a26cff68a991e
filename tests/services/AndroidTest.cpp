/*
 * The fixture tests run scripts against a recording Java runtime, whose activity, answer and
 * failing method a test changes between calls to steer what the scripts get back. They check the
 * order of SDK start-up, the calls sent to the activity and the plug-ins, and which failures reach
 * the script as errors. The last test starts the whole host instead, and posts messages by object
 * name to see the texts arrive in a script.
 */
#include "RecordedTest.h"
#include "app/AllComponents.h"
#include "app/Host.h"
#include "platform/scene/Messages.h"
#include "platform/scene/OpenUrl.h"
#include "platform/scene/World.h"
#include "services/native/NativeManager.h"
#include "support/content/TestProject.h"

namespace {

using namespace test;
using testing::HasSubstr;
using AndroidTest = RecordedTest;

TEST_F(AndroidTest, StartsTheSdkInOrderAndCallsTheLatestActivity) {
    Run("sdk = QXSDKManager.Instance");
    // The runtime already offers an activity, but Init has not run yet to pick it up.
    EXPECT_THAT(ErrorOf("sdk:CallAndroidFunction('ring')"), HasSubstr("no activity"));

    for (const char* activity : {"first", "second"}) {
        java_->activity = activity;
        // Init repeats the full sequence on a second call and fetches the activity anew. The game
        // id is above 4,294,967,295, so it would not survive a 32-bit integer.
        EXPECT_EQ(CallsOf("sdk:Init()"),
                  "Core.Initialize() Service.Initialize(9876543210,secret) SetLogger(5) SetLogLevel(0)");
    }
    // The recording service sends "to be dropped" to its log handler as soon as that is set.
    // Neither this line nor the app key may show up in the log.
    EXPECT_EQ(TakeInfos("secret") + TakeInfos("to be dropped"), 0);

    EXPECT_EQ(CallsOf("sdk:CallAndroidFunction('ring')"), "second:ring()");
    EXPECT_THAT(ErrorOf("sdk:CallAndroidFunction_Float('volume')"), HasSubstr("expected type"));
    java_->answer = 0.5f;
    // 0.5 is exact in binary, so comparing a Java float with a Lua number for equality is sound
    // here.
    Run("assert(sdk:CallAndroidFunction_Float('volume') == 0.5 and sdk:GetIOSVolume() == -1)");
    java_->failing = "ring";
    EXPECT_THAT(ErrorOf("sdk:CallAndroidFunction('ring')"), HasSubstr("Java threw"));
}

TEST_F(AndroidTest, OpensOnlyAddressesAndOnlyWithAnOpener) {
    Run("sdk = QXSDKManager.Instance; sdk:OpenUrl('https://board.test')");
    EXPECT_EQ(TakeInfos("not opened"), 1);

    engine::SetUrlOpener([](Text url) { Record("Open", url); });
    // The doubled backslashes leave the escapes to Lua, so the last two addresses hold a real zero
    // byte and a real line break.
    for (const std::string url : {"", "--help:", "/bin/sh", "board.test", "https://a\\0b", "https://a\\nb"})
        EXPECT_THAT(ErrorOf("sdk:OpenUrl('" + url + "')"), HasSubstr("scheme")) << url;
    // Calls pile up until they are read, so this single Open also shows that none of the refused
    // addresses reached the opener.
    EXPECT_EQ(CallsOf("sdk:OpenUrl('HTTPS://board.test/?a=$b;c')"), "Open(HTTPS://board.test/?a=$b;c)");
}

TEST_F(AndroidTest, EnsuresTheBridgeBeforeEachPlugInCall) {
    const std::string plugIn = "com.velmor.QXPermission.QXGamePermission.";
    const std::string bridge = "activity:EnsurePermissionBridge() ";
    Run("native = GNativeManager.Instance; assert(native.name == 'AndroidPhoneInfo')");
    EXPECT_EQ(CallsOf("native:RequestPermission('a')"), bridge + plugIn + "requestPermissions(a)");
    EXPECT_EQ(CallsOf("native:CheckPermission('b')"), bridge + plugIn + "getPermissions(b)");

    java_->failing = "EnsurePermissionBridge";
    // A failing bridge costs a warning, and the plug-in is called all the same.
    EXPECT_EQ(CallsOf("native:GotoPermission('c')"), bridge + plugIn + "skipPermissions(c)");
    EXPECT_EQ(TakeWarnings("EnsurePermissionBridge failed: Java threw"), 1);

    java_->activity.clear();
    java_->failing = "getPermissions";
    EXPECT_THAT(ErrorOf("native:CheckPermission('d')"), HasSubstr("Java threw"));
    // Without an activity the bridge step is skipped. The plug-in call is recorded before it
    // throws, and its error, unlike the bridge's, reaches the script.
    EXPECT_EQ(Calls(), plugIn + "getPermissions(d)");
}

TEST_F(AndroidTest, InstallsAPackageThroughTheActivity) {
    // An answer of 0 counts as success; -3 is logged with its number.
    for (const auto& [answer, log] : {std::pair(0, "installapk success"), {-3, "installapk failed: -3"}}) {
        java_->answer = answer;
        EXPECT_EQ(CallsOf("DolphinMgr.Instance:InstallApk('a.apk')"),
                  "new qxboard.Installer.installAPK(a.apk,activity)");
        EXPECT_EQ(TakeInfos(log), 1);
    }
    java_->activity.clear();
    EXPECT_EQ(CallsOf("DolphinMgr.Instance:InstallApk('a.apk')"), "");
}

TEST(NativeResultTest, ReachesTheScriptsUnchangedOnceTheManagerIsNamed) {
    QXGAME::QXBoard::RegisterAllComponents();
    TestProject project;
    project.Remove("Scenes/Start.scene").Script("main", R"(
        texts = {}
        QXGameBoardSDK = {NativeCallBack = function(text)
            texts[#texts + 1] = text
            if #texts == 2 then Engine.Application.Quit(texts[1] == '' and texts[2] == 'a "b"\n字' and 7 or 1) end
        end}
        assert(GNativeManager.Instance.name == 'AndroidPhoneInfo')
    )");
    QXGAME::QXBoard::StartHost(project.Pack(), TempPath("data"));
    // Messages are addressed by object name, so the manager has to exist before the first post.
    ASSERT_TRUE(
        StepUntil([] { return bool(engine::World::FindComponent<QXGAME::QXBoard::NativeManager>()); }));

    engine::Messages::Post("AndroidPhoneInfo", "OnRetCallBack", "");
    engine::Messages::Post("AndroidPhoneInfo", "OnRetCallBack", "a \"b\"\n字");
    ASSERT_TRUE(StepUntil([] { return engine::Application::ExitStatus().has_value(); }));
    EXPECT_EQ(engine::Application::ExitStatus(), 7);
}

}  // namespace
