/*
 * Runs content updates through the SDK's update manager. Init records the versions, a SourceUpdate
 * call builds a factory and a manager with this object as listener, and Update drives that manager
 * every frame. Notices can come back in the middle of a manager call and replace or drop the
 * update, so such calls go through CallManager. The flags isUpdating and exitUpdate steer the
 * driving.
 */
#include "services/update/DolphinMgr.h"

#include <functional>

#include <fmt/core.h>

#include "platform/android/Java.h"
#include "platform/android/Names.h"
#include "platform/base/Log.h"
#include "platform/scene/Fields.h"
#include "platform/sdk/Provider.h"
#include "resources/store/AssetBundleManager.h"

namespace QXGAME::QXBoard {

using namespace engine;

template <class Operation>
void DolphinMgr::CallManager(Operation operation) {
    // The copies keep all three objects alive during the call, even if a notice runs ResetParam.
    // Locals die in reverse order, so the manager goes first, then its factory, then the data
    // source.
    const auto keptSource = sourceData;
    const auto keptFactory = factory;
    if (const auto manager = mgr)
        std::invoke(operation, *manager);
}

void DolphinMgr::Init() {
    const std::string storeVersion = AssetBundleManager::Instance()->Version.value_or("");
    sourceData = std::make_shared<UpdateDataSourceUpdate>();
    sourceData->CurrentSrcVer = storeVersion.empty() ? "0.0.0.0" : storeVersion;
    sourceData->CurrentAppVer = Application::GetSettings().appVersion;
    mCurSourceVersion = sourceData->CurrentSrcVer;
    LogInfo("mCurSourceVersion = " + mCurSourceVersion);
}

void DolphinMgr::BeginUpdate() {
    SourceUpdate(false, false);
}

void DolphinMgr::SourceUpdate(bool bFirstExtract, bool bGray) {
    SourceUpdate(bFirstExtract, bGray, sdk::UpdateType::ResourceOnly);
}

void DolphinMgr::SourceUpdate(bool bFirstExtract, bool bGray, sdk::UpdateType updateType) {
    const Settings& settings = Application::GetSettings();
    sdk::UpdateOptions info{
        .Type = updateType,
        .ChannelId = settings.updateChannelId,
        .Gray = bGray,
        .Server = settings.updateServer,
        .ConnectorType = 2,
    };
    // The gray choice already travels in info.Gray; the overload called here ignores its second
    // argument, so false loses nothing.
    SourceUpdate(bFirstExtract, false, info);
}

void DolphinMgr::SourceUpdate(bool bFirstExtract, bool, sdk::UpdateOptions& info) {
    // The earlier update is dropped before the checks, so if one of them throws, no update is left
    // running.
    ResetParam();
    if (!sourceData)
        throw NullReferenceError("the versions are not known: Init has not run");
    mCurAppVersion = sourceData->CurrentAppVer;
    mCurSourceVersion = sourceData->CurrentSrcVer;
    LogInfo("mCurSourceVersion = " + mCurSourceVersion);

    factory = sdk::Installed().makeUpdateFactory();
    if (!factory)
        throw StateError("the game service's makeUpdateFactory gave no factory");
    mgr = factory->CreateManager(this, sourceData);
    info.CreateDifferenceList = true;
    if (mgr) {
        CallManager([&](sdk::UpdateManager& manager) {
            manager.Initialize(info, bFirstExtract, /*chineseTexts=*/true);
        });
        // This reads mgr afresh: if a notice during Initialize reset the update, there is nothing
        // to start and the call does nothing.
        CallManager(&sdk::UpdateManager::Start);
    } else {
        LogInfo("mgr is null");
    }
    // Set even when mgr is null; Update's calls then do nothing.
    isUpdating = true;
}

void DolphinMgr::ContineUpdate() {
    CallManager(&sdk::UpdateManager::Continue);
}

void DolphinMgr::ResetParam() {
    isUpdating = exitUpdate = false;
    // The manager is released before the factory that made it.
    mgr = nullptr;
    factory = nullptr;
}

float DolphinMgr::GetDownloadSpeed() {
    if (!mgr)
        throw NullReferenceError("no update has been started");
    return static_cast<float>(mgr->GetDownloadSpeed());
}

void DolphinMgr::InstallApk(Text path) {
    const auto activity = android::CurrentActivity();
    if (!activity)
        return;
    const auto installer = android::Installed().NewObject(android::kInstallerClass);
    const android::Value result = installer->CallStatic(android::kInstallApk, {path, activity});
    // The installer answers 0 for success; another number is logged as the failure code.
    const auto answer = android::Expect<std::int32_t>(result, android::kInstallApk);
    LogInfo(answer == 0 ? "installapk success" : fmt::format("installapk failed: {}", answer));
}

void DolphinMgr::RegisterUpdateCallBack(Callback<void(bool)> succeed, Action failed) {
    OnUpdateSucceed = std::move(succeed);
    OnUpdateFailed = std::move(failed);
}

void DolphinMgr::DeclareFields(Fields& fields) {
    Component::DeclareFields(fields);
    fields("isCreateDiffFilelist", isCreateDiffFilelist);
}

void DolphinMgr::Update() {
    if (isUpdating)
        CallManager(&sdk::UpdateManager::Drive);
    // The flag is read again because a notice during Drive may have ended the update. Stop is
    // repeated each frame until isUpdating is cleared.
    if (isUpdating && exitUpdate)
        CallManager(&sdk::UpdateManager::Stop);
}

}  // namespace QXGAME::QXBoard
