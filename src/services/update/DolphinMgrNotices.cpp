/*
 * Receives the update module's notices, passes each on to a callback if one is set, and keeps the
 * little state that steers the update. A notice with no callback is dropped without error, but its
 * changes to the state still happen. Two notices raise exitUpdate: the one that the installed
 * version is the newest, and the one that an APK is to be installed.
 */
#include <fmt/core.h>

#include "core/Platform.h"
#include "platform/base/Files.h"
#include "platform/base/Log.h"
#include "platform/base/Strings.h"
#include "services/update/DolphinMgr.h"

namespace QXGAME::QXBoard {

using namespace engine;

namespace {

void LogDifferenceList() {
    const std::string path = Platform::PERSISTENT_DATA_PATH() + "/apollo_reslist.flist.diff";
    // A missing list is an ordinary outcome here: it is logged and the function returns.
    LogInfo("filepath=" + path);
    if (!FileExists(path)) {
        LogInfo("11111111111111not exist!");
        return;
    }
    // The byte order mark would otherwise stick to the first line, and a carriage return to the
    // end of each line of a Windows-style file.
    const std::string text = ReplaceAll(WithoutByteOrderMark(AsText(ReadFile(path))), "\r\n", "\n");
    // The views point into `text`, which must therefore live, unchanged, until the loop is done.
    std::vector<std::string_view> lines = Split(text, '\n');
    // A final line break leaves an empty last piece: "a\nb\n" gives "a", "b" and "", and the last
    // is dropped. Blank lines further up are still logged.
    if (!lines.empty() && lines.back().empty())
        lines.pop_back();
    for (const std::string_view line : lines)
        LogInfo(fmt::format("line:{}", line));
}

}  // namespace

void DolphinMgr::OnNoticeNewVersionInfo(const sdk::NewVersionInfo& info) {
    if (NoticeNewVersionInfoCallBack)
        NoticeNewVersionInfoCallBack(info);
    if (info.IsCurrentNewest)
        exitUpdate = true;
    else if (isCreateDiffFilelist)
        RunLoggingErrors(LogDifferenceList);  // An unreadable list must not unwind the update module.
}

void DolphinMgr::OnUpdateProgressInfo(sdk::UpdateStage stage, Text message, std::uint64_t doneSize,
                                      std::uint64_t totalSize, bool isDownloading) {
    if (UpdateProgressInfoCallBack)
        UpdateProgressInfoCallBack(stage, message, doneSize, totalSize, isDownloading);
}

void DolphinMgr::OnUpdateMessageBoxInfo(Text message, sdk::MessageBoxType type, bool isError,
                                        std::uint32_t errorCode) {
    if (UpdateMessageBoxCallBack)
        UpdateMessageBoxCallBack(message, type, isError, errorCode);
}

void DolphinMgr::OnNoticeInstallApk(Text path) {
    if (NoticeInstallApkCallBack)
        NoticeInstallApkCallBack(path);
    LogInfo("OnNoticeInstallApk");
    exitUpdate = true;
}

// Leaves exitUpdate as it is, so after a successful update the callback has to take the next step.
void DolphinMgr::OnNoticeUpdateSuccess() {
    if (NoticeUpdateSuccessCallBack)
        NoticeUpdateSuccessCallBack();
}

void DolphinMgr::OnNoticeChangeSourceVersion(Text version) {
    LogInfo("OnNoticeChangeSourceVersion + " + version);
    // Stored before the callback runs, so that a callback reading mCurSourceVersion already finds
    // the new version.
    mCurSourceVersion = version;
    if (NoticeChangeSourceVersionCallBack)
        NoticeChangeSourceVersionCallBack(version);
}

void DolphinMgr::OnNoticeFirstExtractSuccess() {
    if (NoticeFirstExtractSuccessCallBack)
        NoticeFirstExtractSuccessCallBack();
}

void DolphinMgr::OnNoticeServerCfgInfo(Text config) {
    if (NoticeServerCfgInfoCallBack)
        NoticeServerCfgInfoCallBack(config);
}

void DolphinMgr::OnActionMsgArrive(Text message) {
    if (ActionMsgArriveCallBack)
        ActionMsgArriveCallBack(message);
}

}  // namespace QXGAME::QXBoard
