// The manager's life and state.

#include "resources/store/AssetBundleManager.h"

#include "platform/base/Log.h"
#include "platform/base/NeverDestroyed.h"
#include "resources/store/AssetBundleCommon.h"
#include "resources/store/ContentVersion.h"
#include "resources/store/ErrorText.h"
#include "resources/store/ResourceManifest.h"

namespace QXGAME::QXBoard {
namespace {

struct Relaunching {
    engine::Action callback;
};

}  // namespace

void AssetBundleManager::Launch(engine::Action onReady) {
    onReady_ = std::move(onReady);
    isReady_ = false;
    errorCode_ = ErrorCode::NONE;
    Version = "";
    if (IsSupport) {
        StopAllTasks();
        StartTask(Preprocess());
        return;
    }
    isReady_ = true;
    if (onReady_)
        onReady_();
}

bool AssetBundleManager::Relaunch(engine::Action) {
    if (!isReady_)
        return false;
    ShutDown();
    Launch(engine::NeverDestroyed<Relaunching>().callback);
    return true;
}

void AssetBundleManager::SetRelaunchCallback(engine::Action callback) {
    engine::NeverDestroyed<Relaunching>().callback = std::move(callback);
}

void AssetBundleManager::ShutDown() {
    // First, since a stopped load would close its bundles without their objects.
    UnloadAllAssetBundle(true);
    StopAllTasks();
    cacheAssetDepends.clear();
    cacheSceneDepends.clear();
    progress_.reset();
}

void AssetBundleManager::Error(ErrorCode code, const std::string& message) {
    errorCode_ = code;
    engine::LogError("AssetBundleManager : " + ErrorText(code, "\n", message));
}

void AssetBundleManager::ErrorWriteFile(IOCode resultCode, const std::string& message) {
    const std::string detail = message.empty() ? "!" : ", " + message;
    if (resultCode == IOCode::FAILED)
        Error(ErrorCode::WRITE_ERROR, "WriteException" + detail);
    else if (resultCode == IOCode::MEMORY_NOT_ENOUGH)
        Error(ErrorCode::MEMORY_NOT_ENOUGH, "Disk Full" + detail);
}

std::optional<std::string> AssetBundleManager::GetCurrentResVersion() const {
    return AssetBundleCommon::LoadResourcesManifest()->Data.Version;
}

int AssetBundleManager::CompareVersion(const std::optional<std::string>& ver1,
                                       const std::optional<std::string>& ver2) {
    return CompareContentVersions(ver1, ver2);
}

}  // namespace QXGAME::QXBoard
