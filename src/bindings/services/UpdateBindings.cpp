#include "bindings/services/DescribedEnum.h"
#include "bindings/services/SdkBindings.h"
#include "bindings/services/ServiceBindings.h"
#include "platform/sdk/Provider.h"
#include "services/update/DolphinMgr.h"

namespace bindings {

using namespace engine::sdk;
using namespace QXGAME::QXBoard;

void BindSdkUpdateFactory(lua::State& state) {
    lua::Class<UpdateFactory>(state, "Sdk.UpdateFactory")
        .Constructor([] { return Installed().makeUpdateFactory(); })
        .Method("CreateManager", &UpdateFactory::CreateManager);
}

void BindSdkUpdateManager(lua::State& state) {
    lua::Class<UpdateManager>(state, "Sdk.UpdateManager")
        .Method("Initialize", &UpdateManager::Initialize)
        .Method("Start", &UpdateManager::Start)
        .Method("Drive", &UpdateManager::Drive)
        .Method("Continue", &UpdateManager::Continue)
        .Method("Stop", &UpdateManager::Stop)
        .Method("GetDownloadSpeed", &UpdateManager::GetDownloadSpeed);
}

void BindUpdateDataSourceUpdate(lua::State& state) {
    lua::Class<UpdateDataSourceUpdate>(state, "UpdateDataSourceUpdate")
        .Constructor<>()
        .Method("SetUpdatePaths", &UpdateDataSourceUpdate::SetUpdatePaths)
        .Method("GetUpdateTempPath", &UpdateDataSourceUpdate::GetUpdateTempPath)
        .Method("GetUpdateSourceSavePath", &UpdateDataSourceUpdate::GetUpdateSourceSavePath)
        .Method("GetUserDateString", &UpdateDataSourceUpdate::GetUserDateString)
        .Method("GetCurrentSourceVersion", &UpdateDataSourceUpdate::GetCurrentSourceVersion)
        .Method("GetCurrentProgramVersion", &UpdateDataSourceUpdate::GetCurrentProgramVersion)
        .Method("GetUpdateWorkPath", &UpdateDataSourceUpdate::GetUpdateWorkPath)
        .Property("UpdatePath", &UpdateDataSourceUpdate::UpdatePath)
        .Property("CurrentAppVer", &UpdateDataSourceUpdate::CurrentAppVer)
        .Property("CurrentSrcVer", &UpdateDataSourceUpdate::CurrentSrcVer);
}

void BindSdkUpdateOptions(lua::State& state) {
    lua::Class<UpdateOptions>(state, "Sdk.UpdateOptions")
        .Constructor<>()
        .Property("Type", &UpdateOptions::Type)
        .Property("ChannelId", &UpdateOptions::ChannelId)
        .Property("Gray", &UpdateOptions::Gray)
        .Property("Server", &UpdateOptions::Server)
        .Property("ConnectorType", &UpdateOptions::ConnectorType)
        .Property("CreateDifferenceList", &UpdateOptions::CreateDifferenceList);
}

void BindSdkNewVersionInfo(lua::State& state) {
    lua::Class<NewVersionInfo>(state, "Sdk.NewVersionInfo")
        .Constructor<>()
        .Property("IsCurrentNewest", &NewVersionInfo::IsCurrentNewest)
        .Property("IsForced", &NewVersionInfo::IsForced)
        .Property("Type", &NewVersionInfo::Type)
        .Property("Version", &NewVersionInfo::Version)
        .Property("DownloadSize", &NewVersionInfo::DownloadSize);
}

void BindSdkMessageBoxType(lua::State& state) {
    BindDescribedEnum<MessageBoxType>(state, "Sdk.MessageBoxType");
}

void BindSdkUpdateType(lua::State& state) {
    BindDescribedEnum<UpdateType>(state, "Sdk.UpdateType");
}

void BindSdkUpdateStage(lua::State& state) {
    BindDescribedEnum<UpdateStage>(state, "Sdk.UpdateStage");
}

void BindDolphinMgrAccessor(lua::State& state) {
    BindAccessor<DolphinMgr>(state, "DolphinMgr");
}

void BindDolphinMgr(lua::State& state) {
    lua::Class<DolphinMgr>(state, "DolphinMgr")
        .Method("Init", &DolphinMgr::Init)
        .Method("BeginUpdate", &DolphinMgr::BeginUpdate)
        .Method("SourceUpdate", lua::Pick<bool, bool>(&DolphinMgr::SourceUpdate))
        .Method("SourceUpdate", lua::Pick<bool, bool, UpdateType>(&DolphinMgr::SourceUpdate))
        .Method("SourceUpdate", lua::Pick<bool, bool, UpdateOptions&>(&DolphinMgr::SourceUpdate))
        .Method("ContineUpdate", &DolphinMgr::ContineUpdate)
        .Method("ResetParam", &DolphinMgr::ResetParam)
        .Method("GetDownloadSpeed", &DolphinMgr::GetDownloadSpeed)
        .Method("InstallApk", &DolphinMgr::InstallApk)
        .Method("SetIfCreateDiffFileList", &DolphinMgr::SetIfCreateDiffFileList)
        .Method("RegisterUpdateCallBack", &DolphinMgr::RegisterUpdateCallBack)
        .Method("SetNoticeNewVersionInfoCallBack", &DolphinMgr::SetNoticeNewVersionInfoCallBack)
        .Method("SetUpdateProgressInfoCallBack", &DolphinMgr::SetUpdateProgressInfoCallBack)
        .Method("SetUpdateMessageBoxCallBack", &DolphinMgr::SetUpdateMessageBoxCallBack)
        .Method("SetNoticeInstallApkCallBack", &DolphinMgr::SetNoticeInstallApkCallBack)
        .Method("SetNoticeUpdateSuccessCallBack", &DolphinMgr::SetNoticeUpdateSuccessCallBack)
        .Method("SetNoticeChangeSourceVersionCallBack", &DolphinMgr::SetNoticeChangeSourceVersionCallBack)
        .Method("SetNoticeFirstExtractSuccessCallBack", &DolphinMgr::SetNoticeFirstExtractSuccessCallBack)
        .Method("SetNoticeServerCfgInfoCallBack", &DolphinMgr::SetNoticeServerCfgInfoCallBack)
        .Method("SetActionMsgArriveCallBack", &DolphinMgr::SetActionMsgArriveCallBack)
        .Method("OnNoticeNewVersionInfo", &DolphinMgr::OnNoticeNewVersionInfo)
        .Method("OnUpdateProgressInfo", &DolphinMgr::OnUpdateProgressInfo)
        .Method("OnUpdateMessageBoxInfo", &DolphinMgr::OnUpdateMessageBoxInfo)
        .Method("OnNoticeInstallApk", &DolphinMgr::OnNoticeInstallApk)
        .Method("OnNoticeUpdateSuccess", &DolphinMgr::OnNoticeUpdateSuccess)
        .Method("OnNoticeChangeSourceVersion", &DolphinMgr::OnNoticeChangeSourceVersion)
        .Method("OnNoticeFirstExtractSuccess", &DolphinMgr::OnNoticeFirstExtractSuccess)
        .Method("OnNoticeServerCfgInfo", &DolphinMgr::OnNoticeServerCfgInfo)
        .Method("OnNoticeSourceExtract", &DolphinMgr::OnNoticeSourceExtract)
        .Method("OnNoticeNextAction", &DolphinMgr::OnNoticeNextAction)
        .Method("OnActionMsgArrive", &DolphinMgr::OnActionMsgArrive)
        .Property("Label", &DolphinMgr::Label, &DolphinMgr::SetLabel)
        .Property("Slider", &DolphinMgr::Slider, &DolphinMgr::SetSlider)
        .Property("isUpdating", &DolphinMgr::isUpdating)
        .Property("exitUpdate", &DolphinMgr::exitUpdate)
        .Property("isCreateDiffFilelist", &DolphinMgr::isCreateDiffFilelist);
}

}  // namespace bindings
