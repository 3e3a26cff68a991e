#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "core/MonoSingleton.h"
#include "platform/base/Callback.h"
#include "platform/sdk/Update.h"
#include "services/update/UpdateDataSourceUpdate.h"

namespace QXGAME::QXBoard {

/// Drives the SDK's update module, and passes its notices to the scripts, who decide when to go on, retry or
/// give up. A callback may reset the update or start another.
class DolphinMgr final : public MonoSingleton<DolphinMgr, engine::sdk::UpdateListener> {
public:
    using Text = const std::string&;
    using TextCallback = engine::Callback<void(Text)>;
    using NewVersionCallback = engine::Callback<void(const engine::sdk::NewVersionInfo&)>;
    using ProgressCallback =
        engine::Callback<void(engine::sdk::UpdateStage, Text, std::uint64_t, std::uint64_t, bool)>;
    using MessageBoxCallback = engine::Callback<void(Text, engine::sdk::MessageBoxType, bool, std::uint32_t)>;

    /// An update is driven while this is set.
    bool isUpdating = false;

    /// While this is set too, the update is told to stop after every drive.
    bool exitUpdate = false;

    /// Whether to log the list of the files that differ when a newer version is announced.
    bool isCreateDiffFilelist = true;

    /// Records the versions of the program and of the content store. It comes before any update.
    void Init();

    /// Each replaces the running update without stopping it. The first three take the channel and the server
    /// from the settings; the last ignores `bGray`, and turns on the difference list in `info`.
    void BeginUpdate();
    void SourceUpdate(bool bFirstExtract, bool bGray);
    void SourceUpdate(bool bFirstExtract, bool bGray, engine::sdk::UpdateType updateType);
    void SourceUpdate(bool bFirstExtract, bool bGray, engine::sdk::UpdateOptions& info);

    /// Lets the update go on after new-version information or an error.
    void ContineUpdate();

    /// Drops the update without stopping it.
    void ResetParam();

    /// Throws NullReferenceError without an update.
    float GetDownloadSpeed();

    /// Only logs the outcome. Without an activity it does nothing.
    void InstallApk(Text path);

    void SetIfCreateDiffFileList(bool create) { isCreateDiffFilelist = create; }

    // Kept for the scripts: the host reads neither value, and calls neither callback.
    const std::optional<std::string>& Label() const { return label; }
    void SetLabel(std::optional<std::string> value) { label = std::move(value); }
    float Slider() const { return slider; }
    void SetSlider(float value) { slider = value; }
    void RegisterUpdateCallBack(engine::Callback<void(bool)> succeed, engine::Action failed);

    void SetNoticeNewVersionInfoCallBack(NewVersionCallback callback) {
        NoticeNewVersionInfoCallBack = std::move(callback);
    }
    void SetUpdateProgressInfoCallBack(ProgressCallback callback) {
        UpdateProgressInfoCallBack = std::move(callback);
    }
    void SetUpdateMessageBoxCallBack(MessageBoxCallback callback) {
        UpdateMessageBoxCallBack = std::move(callback);
    }
    void SetNoticeInstallApkCallBack(TextCallback callback) {
        NoticeInstallApkCallBack = std::move(callback);
    }
    void SetNoticeUpdateSuccessCallBack(engine::Action callback) {
        NoticeUpdateSuccessCallBack = std::move(callback);
    }
    void SetNoticeChangeSourceVersionCallBack(TextCallback callback) {
        NoticeChangeSourceVersionCallBack = std::move(callback);
    }
    void SetNoticeFirstExtractSuccessCallBack(engine::Action callback) {
        NoticeFirstExtractSuccessCallBack = std::move(callback);
    }
    void SetNoticeServerCfgInfoCallBack(TextCallback callback) {
        NoticeServerCfgInfoCallBack = std::move(callback);
    }
    void SetActionMsgArriveCallBack(TextCallback callback) { ActionMsgArriveCallBack = std::move(callback); }

    void OnNoticeNewVersionInfo(const engine::sdk::NewVersionInfo& info) override;
    void OnUpdateProgressInfo(engine::sdk::UpdateStage stage, Text message, std::uint64_t doneSize,
                              std::uint64_t totalSize, bool isDownloading) override;
    void OnUpdateMessageBoxInfo(Text message, engine::sdk::MessageBoxType type, bool isError,
                                std::uint32_t errorCode) override;
    void OnNoticeInstallApk(Text path) override;
    void OnNoticeUpdateSuccess() override;
    void OnNoticeChangeSourceVersion(Text version) override;
    void OnNoticeFirstExtractSuccess() override;
    void OnNoticeServerCfgInfo(Text config) override;
    bool OnNoticeSourceExtract() override { return true; }
    bool OnNoticeNextAction(int /*actionType*/) override { return true; }
    void OnActionMsgArrive(Text message) override;

    void DeclareFields(engine::Fields& fields) override;

private:
    void Update() override;

    /// Calls the manager, if there is one. A notice may drop it, its factory and its data source meanwhile.
    template <class Operation>
    void CallManager(Operation operation);

    std::shared_ptr<UpdateDataSourceUpdate> sourceData;
    std::shared_ptr<engine::sdk::UpdateFactory> factory;
    std::shared_ptr<engine::sdk::UpdateManager> mgr;
    std::string mCurAppVersion;
    std::string mCurSourceVersion;

    std::optional<std::string> label;
    float slider = 0;
    engine::Callback<void(bool)> OnUpdateSucceed;
    engine::Action OnUpdateFailed;

    NewVersionCallback NoticeNewVersionInfoCallBack;
    ProgressCallback UpdateProgressInfoCallBack;
    MessageBoxCallback UpdateMessageBoxCallBack;
    TextCallback NoticeInstallApkCallBack;
    engine::Action NoticeUpdateSuccessCallBack;
    TextCallback NoticeChangeSourceVersionCallBack;
    engine::Action NoticeFirstExtractSuccessCallBack;
    TextCallback NoticeServerCfgInfoCallBack;
    TextCallback ActionMsgArriveCallBack;
};

}  // namespace QXGAME::QXBoard
