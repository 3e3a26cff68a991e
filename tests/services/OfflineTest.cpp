/*
 * Scripts run against the real offline services, with no recorder in between, and check the
 * results those services give without a server. Account and web view calls answer through
 * callbacks a frame later, voice and update calls by return codes and later notices. Guest data is
 * kept in a file under the test's data folder, which the tests read, block and damage to reach the
 * storage cases. The last test goes through login, update check and permission request in a
 * running host.
 */
#include <filesystem>

#include "app/AllComponents.h"
#include "app/Host.h"
#include "app/PlatformServices.h"
#include "platform/scene/Application.h"
#include "support/Folders.h"
#include "support/Frames.h"
#include "support/Logs.h"
#include "support/content/TestProject.h"
#include "support/lua/LuaTest.h"

namespace {

using namespace QXGAME::QXBoard;
using engine::Application;
using testing::HasSubstr;

// Installs the offline services and leaves the latest result of account, login or web view in the
// Lua global `result`.
class OfflineTest : public test::LuaTest {
protected:
    OfflineTest() {
        // The services come first, because the script below already registers callbacks and
        // initialises the SDK.
        InstallPlatformServices();
        Run(R"(
            Code = Sdk.AccountResult
            local function Keep(given) result = given end
            LoginHelper.RegisterBaseRetCallback(Keep)
            LoginHelper.RegisterLoginRetCallback(Keep)
            Sdk.WebView.AddResultListener(Keep)
            LoginHelper.InitSDK()
        )");
    }

    /// Makes an account call, and checks the `result` that arrives a frame later.
    void Expect(const std::string& call, const std::string& condition) {
        SCOPED_TRACE(call);
        // Clearing `result` keeps an earlier answer from passing for this one. The assertion right
        // after the call demands that nothing is answered before the frame ends.
        Run("result = nil; " + call + "; assert(result == nil)");
        test::StepFrames();
        // RetMsg is the message of the assertion, so a failed condition shows what the service
        // reported.
        Run("assert(" + condition + ", result.RetMsg)");
    }

    const std::string guestFile_ = test::TempPath("data/guest.json");
};

TEST_F(OfflineTest, KeepsOneGuestOnTheDevice) {
    Expect("LoginHelper.AutoLogin()", "result.RetCode == Code.NotLoggedIn");
    Expect("LoginHelper.Login(Sdk.Channel.Guest)", "result.RetCode == 0 and #result.OpenId == 32");
    Run("guest = result.OpenId; assert(LoginHelper.GetLoginRet().OpenId == guest)");
    // The id is on disk as soon as the login result has arrived, which lets AutoLogin find the
    // same guest.
    EXPECT_THAT(test::ReadText(guestFile_), HasSubstr(Eval<std::string>("guest")));
    Expect("LoginHelper.AutoLogin()",
           "result.OpenId == guest and result.MethodId == Sdk.AccountMethod.AutoLogin");

    // Logging out ends the session but keeps the guest: user info is refused, while the next guest
    // login returns the old id.
    Expect("LoginHelper.Logout()", "result.RetCode == 0");
    Expect("LoginHelper.QueryUserInfo()", "result.RetCode == Code.NotLoggedIn and result.OpenId == ''");
    Expect("Sdk.LoginModule.Instance:Login('Guest')", "result.OpenId == guest");

    // Deleting, unlike logging out, gives up the identity, so the login after it must produce a
    // different id.
    Expect("Sdk.AccountOperations.Instance:Delete()", "result.RetCode == 0");
    Expect("LoginHelper.Login('Guest')", "result.RetCode == 0 and result.OpenId ~= guest");
}

TEST_F(OfflineTest, ReportsWhatTheAccountCannotDo) {
    for (const char* call : {"LoginHelper.Login('Other')", "LoginHelper.CheckUniversalLink('Other')",
                             "Sdk.WebView.Instance:OpenUrl('https://board.test')"})
        Expect(call, "result.RetCode == Code.NotAvailable and result.RetMsg:find('not available')");

    // A directory with something in it now stands where the guest file belongs, so the file cannot
    // be written. The login then fails without handing out an id.
    std::filesystem::create_directories(guestFile_ + "/blocked");
    Expect("LoginHelper.Login('Guest')", "result.RetCode == Code.StorageFailed and result.OpenId == ''");

    // The directory is not empty, so a plain remove would fail.
    std::filesystem::remove_all(guestFile_);
    // JSON cut off in the middle of a key: login warns once and still succeeds.
    test::WriteText(guestFile_, "{\"openId");
    Expect("LoginHelper.Login('Guest')", "result.RetCode == 0");
    EXPECT_EQ(test::TakeWarnings("is damaged"), 1);
}

TEST_F(OfflineTest, VoiceChecksItsCallsAndCompletesWithoutAServer) {
    // The upload checks that its file exists. 'recorded' passes, while 'f', which was not written,
    // gives FileMissing.
    test::WriteText(test::TempPath("data/recorded"), "x");
    // The engine is tried directly before voice:Init(), then through the manager. ApplyMessageKey
    // is refused for two different reasons: Paused between Pause and Resume, and WrongMode once
    // the mode is 0. Refused calls report by return code, and accepted ones have not completed by
    // the end of the script, so `codes` is still empty.
    Run(R"(
        local Error, engine, voice = Sdk.VoiceError, Sdk.VoiceEngine.Instance, GVoiceManager.Instance
        assert(engine:Initialize() == 4098 and engine:SetMode(1) == 4105 and engine:StartRecording('f') == 4105)

        codes = {}
        local function Keep(code) codes[#codes + 1] = code end
        voice:RegisterApplyMessageKeyEvent(Keep)
        voice:RegisterUploadRecordFileEvent(Keep)
        voice:RegisterTextToSpeechEvent(Keep)
        voice:Init()
        assert(voice:OnUploadFile('recorded') == 0 and voice:TextToSpeech('hi', Sdk.SpeechLanguage.English, 0) == 0)

        assert(voice:StartRecording('f') == Error.NoMicrophone and voice:OnUploadFile('f') == Error.FileMissing)
        assert(voice:PlayRecordedFile('recorded') == Error.CannotPlay)
        assert(voice:SetMode(6) == Error.InvalidArgument and voice:TextToSpeech('', 0, 0) == Error.InvalidArgument)
        assert(voice:Pause() == 0 and voice:ApplyMessageKey(1) == Error.Paused and voice:Resume() == 0)
        assert(voice:SetMode(0) == 0 and voice:ApplyMessageKey(1) == Error.WrongMode)
        assert(#codes == 0)
    )");
    test::StepFrames(2);
    Run("assert(#codes == 3); for _, code in ipairs(codes) do assert(code == Sdk.VoiceCompletion.NoServer) "
        "end");
}

TEST_F(OfflineTest, AnUpdateServerIsAnErrorEachTimeItIsTried) {
    // Lua's own `error` serves as the version callback, so a version notice would fail the test.
    // The message box callback continues after the first error but not after the second, which
    // stops the count at 2. `direct` shares the listener and is started but not driven yet, so it
    // adds nothing to that count.
    Run(R"(
        errors, update = 0, DolphinMgr.Instance
        update:SetNoticeNewVersionInfoCallBack(error)
        update:SetUpdateMessageBoxCallBack(function(_, box, isError, code)
            assert(box == Sdk.MessageBoxType.Retry and isError and code ~= 0)
            errors = errors + 1
            if errors == 1 then update:ContineUpdate() end
        end)
        local options = Sdk.UpdateOptions()
        options.Server = 'update.test'
        update:Init()
        update:SourceUpdate(false, false, options)

        direct = Sdk.UpdateFactory():CreateManager(update, UpdateDataSourceUpdate())
        direct:Initialize(options, false, false)
        direct:Start()
    )");
    test::StepFrames(4);
    Run("assert(errors == 2); Engine.Destroy(update)");
    // Gives the destruction a frame to take effect before `direct` is driven with a listener that
    // is gone.
    test::StepFrames();
    Run("direct:Drive(); assert(errors == 2)");
}

TEST(OfflineBoardTest, StartsLogsInChecksForUpdatesAndAsksForAPermission) {
    RegisterAllComponents();
    test::TestProject project;
    // The steps form a chain: the login result begins the update, the version notice requests the
    // permission, and the answer to that quits with 7. An assertion that fails on the way breaks
    // the chain, so 7 is not reached. The version given to Describe is the one the notice must
    // report as newest.
    project.Remove("Scenes/Start.scene").Describe("1.2.3").Script("main", R"(
        local sdk, update = QXSDKManager.Instance, DolphinMgr.Instance
        assert(sdk.owner == update.owner and sdk.owner == GVoiceManager.Instance.owner)
        sdk:Init()
        assert(select(2, pcall(sdk.CallAndroidFunction, sdk, 'vibrate')):find('no method "vibrate"'))

        LoginHelper.InitSDK()
        LoginHelper.RegisterLoginRetCallback(function(result)
            assert(result.RetCode == 0)
            update:BeginUpdate()
        end)
        update:SetNoticeNewVersionInfoCallBack(function(info)
            assert(info.IsCurrentNewest and info.Version == '1.2.3')
            GNativeManager.Instance:RequestPermission('["camera"]')
        end)
        QXGameBoardSDK = {NativeCallBack = function(text)
            local answer = BaseResult(text)
            assert(answer.RetCode ~= 0 and answer.ExtraJson == '["camera"]')
            Engine.Application.Quit(7)
        end}
        LoginHelper.Login('Guest', '', '', '')
    )");
    StartHost(project.Pack(), test::TempPath("data"));
    ASSERT_TRUE(test::StepUntil([] { return Application::ExitStatus().has_value(); }));
    EXPECT_EQ(Application::ExitStatus(), 7);
}

}  // namespace
