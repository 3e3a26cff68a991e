/*
 * Drives the Lua `update` object against a recorded SDK and compares the calls it makes with one
 * line of expected text. A test starts an update with Begin, hands over notices through
 * CallsOfNotices, and reads the calls of the frame that delivers them. Reading the calls empties
 * the record, so an expectation covers what happened since the last reading. Callbacks are Lua
 * functions whose arguments join the same record, which is how their order among the SDK's calls
 * is checked.
 */
#include "RecordedTest.h"
#include "resources/store/AssetBundleManager.h"
#include "services/update/UpdateDataSourceUpdate.h"

namespace {

using namespace test;
using QXGAME::QXBoard::AssetBundleManager;
using testing::HasSubstr;

class UpdateTest : public RecordedTest {
protected:
    UpdateTest() { Run("update = DolphinMgr.Instance"); }

    // Drops the calls of the start, so that the next reading begins with the first frame.
    void Begin() { CallsOf("update:Init(); update:BeginUpdate()"); }

    // The notices arrive within that one frame, after Drive() and before Noticed(). A later frame
    // without new ones records no Noticed().
    std::string CallsOfNotices(std::function<void(sdk::UpdateListener&)> notices) {
        update_.notices = std::move(notices);
        return CallsOfFrames(1);
    }
};

TEST_F(UpdateTest, StartsWithTheSettingsAndTheVersions) {
    EXPECT_THAT(ErrorOf("update:BeginUpdate()"), HasSubstr("Init has not run"));
    EXPECT_THAT(ErrorOf("update:GetDownloadSpeed()"), HasSubstr("no update"));
    // ContineUpdate comes before any update exists and must leave no call, so the record begins
    // with Initialize.
    EXPECT_EQ(CallsOf("update:ContineUpdate(); update:Init(); update:BeginUpdate()"),
              "Initialize(2,4433,false,update.test,2,true,false,true) Start(2.5,0.0.0.0)");

    AssetBundleManager::Instance()->Version = "3.1";
    EXPECT_EQ(CallsOf("update:Init(); update:SourceUpdate(true, true, Sdk.UpdateType.ProgramOnly)"),
              "Initialize(1,4433,true,update.test,2,true,true,true) Start(2.5,3.1)");
    EXPECT_EQ(
        CallsOf("update.isCreateDiffFilelist = false; update:SourceUpdate(false, true, Sdk.UpdateOptions())"),
        "Initialize(10,0,false,,0,true,false,true) Start(2.5,3.1)");
    // 4e9 is more than a signed 32-bit integer holds (2147483647), so the speed must reach Lua
    // without wrapping.
    EXPECT_EQ(CallsOf("update:ContineUpdate(); assert(update:GetDownloadSpeed() == 4e9)"), "Continue()");

    // Without a manager the update still counts as running, but its frame makes no SDK call and
    // one log entry tells why.
    update_.makesManager = false;
    Run("update:BeginUpdate(); assert(update.isUpdating)");
    EXPECT_EQ(CallsOfFrames(1), "");
    EXPECT_EQ(TakeInfos("mgr is null"), 1);

    // Replaces just the factory maker in a copy of the installed provider. A missing factory is an
    // error for the caller, unlike a missing manager.
    sdk::Provider withoutFactory = sdk::Installed();
    withoutFactory.makeUpdateFactory = [] { return std::shared_ptr<sdk::UpdateFactory>(); };
    sdk::Install(std::move(withoutFactory));
    EXPECT_THAT(ErrorOf("update:BeginUpdate()"), HasSubstr("gave no factory"));
}

TEST_F(UpdateTest, DataSourceGivesItsFolders) {
    EXPECT_EQ(
        CallsOf("local s = UpdateDataSourceUpdate(); Hear('')(s:GetUpdateWorkPath(), s:GetUpdateTempPath(), "
                "s:GetUpdateSourceSavePath(), s:GetUserDateString(), s:GetCurrentSourceVersion())"),
        "(~/Apollo,~/temp,~,update_test,1.0.0.0)");

    QXGAME::QXBoard::UpdateDataSourceUpdate source;
    // The first getter fills in the paths. Changing UpdatePath afterwards has no effect through
    // another getter: both paths still end in /SourceFile until SetUpdatePaths works them out
    // again.
    source.GetUpdateSourceSavePath();
    source.UpdatePath = "/Other";
    source.GetUpdateTempPath();
    EXPECT_EQ(source.UpdatePatchExtractPath + source.UpdateDiffExtractPath,
              data_ + "/SourceFile" + data_ + "/SourceFile");
    source.SetUpdatePaths();
    EXPECT_EQ(source.UpdateDiffExtractPath, data_ + "/Other");
}

TEST_F(UpdateTest, PassesEveryNoticeToItsCallback) {
    Begin();
    // The pattern picks the names out of the text whatever space or line break lies between them,
    // so "NoticeInstallApk" leads to SetNoticeInstallApkCallBack. The version callback stands
    // apart because it gets an object, whose fields are read out here.
    Run(R"(
        for name in ([[UpdateProgressInfo UpdateMessageBox ActionMsgArrive NoticeServerCfgInfo NoticeInstallApk
                       NoticeFirstExtractSuccess NoticeChangeSourceVersion NoticeUpdateSuccess]]):gmatch("%a+") do
            update["Set" .. name .. "CallBack"](update, Hear(name))
        end
        update:SetNoticeNewVersionInfoCallBack(function(info) Hear('New')(info.Version, info.IsCurrentNewest) end)
    )");
    // 5'000'000'000 does not fit 32 bits and 4'000'000'000 does not fit a signed 32-bit integer,
    // so a narrowed argument would show in the record. The two notices at the end have no
    // callback: they must return true and leave no call.
    const auto notices = [](sdk::UpdateListener& host) {
        host.OnNoticeNewVersionInfo({.Version = "4"});
        host.OnUpdateProgressInfo(sdk::UpdateStage::Download, "a", 1, 5'000'000'000, true);
        host.OnUpdateMessageBoxInfo("b", sdk::MessageBoxType::Retry, true, 4'000'000'000);
        host.OnNoticeUpdateSuccess();
        host.OnNoticeChangeSourceVersion("4");
        host.OnNoticeFirstExtractSuccess();
        host.OnNoticeServerCfgInfo("c");
        host.OnActionMsgArrive("d");
        EXPECT_TRUE(host.OnNoticeSourceExtract() && host.OnNoticeNextAction(1));
    };
    EXPECT_EQ(CallsOfNotices(notices),
              "Drive() New(4,false) UpdateProgressInfo(2,a,1,5000000000,true) "
              "UpdateMessageBox(b,2,true,4000000000) "
              "NoticeUpdateSuccess() NoticeChangeSourceVersion(4) NoticeFirstExtractSuccess() "
              "NoticeServerCfgInfo(c) ActionMsgArrive(d) Noticed(0.0.0.0,true)");
    // The earlier callbacks are still set. This notice also stops the update within the same
    // frame.
    EXPECT_EQ(CallsOfNotices([](auto& host) { host.OnNoticeInstallApk("e"); }),
              "Drive() NoticeInstallApk(e) Noticed(0.0.0.0,true) Stop()");
}

TEST_F(UpdateTest, StopsEveryFrameAfterTheNewestVersionUntilReset) {
    Begin();
    CallsOfNotices([](auto& host) { host.OnNoticeNewVersionInfo({.IsCurrentNewest = true}); });
    // The update is not dropped after Stop(): both calls come again in each frame, until
    // ResetParam.
    EXPECT_EQ(CallsOfFrames(2), "Drive() Stop() Drive() Stop()");
    Run("update:ResetParam(); assert(not update.isUpdating and not update.exitUpdate)");
    EXPECT_EQ(CallsOfFrames(1), "");
}

TEST_F(UpdateTest, LogsTheDifferenceListOfANewerVersion) {
    // Announce is global so that later chunks can call it too. The notice needs no running update.
    Run("function Announce() update:OnNoticeNewVersionInfo(Sdk.NewVersionInfo()) end; Announce()");
    EXPECT_EQ(TakeInfos("11111111111111not exist!"), 1);

    // One line ends in \r\n, one is empty and one ends in \n.
    WriteText(data_ + "/apollo_reslist.flist.diff", "one\r\n\ntwo\n");
    Run("Announce(); update:SetIfCreateDiffFileList(false); Announce()");
    EXPECT_EQ(TakeInfos("\r"), 0);
    EXPECT_EQ(TakeInfos("line:one") + TakeInfos("line:two"), 2);
    // Only the empty line's entry is left, since the two others were taken above. Had the second
    // Announce logged as well, the counts would be 4 and 2.
    EXPECT_EQ(TakeInfos("line:"), 1);
}

TEST_F(UpdateTest, ANoticeMayDropWhatTheDriveUses) {
    // The callback resets, restarts or destroys the object while the SDK is still inside the call
    // that delivers the notice, and that call must still reach its end. Destruction has to come
    // last, since each round starts with Begin on the same object.
    for (const std::string action :
         {"update:Init() update:ResetParam()", "update:Init() update:BeginUpdate()",
          "Engine.DestroyImmediate(update)"}) {
        Begin();
        Run("update:SetActionMsgArriveCallBack(function() " + action + " end)");
        EXPECT_THAT(CallsOfNotices([](auto& host) { host.OnActionMsgArrive(""); }),
                    testing::EndsWith("Noticed(0.0.0.0,true)"));
    }
}

}  // namespace
