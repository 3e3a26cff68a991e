/*
 * Starts the installed SDK provider and forwards script calls to the Android activity. Init stores
 * the activity that CallActivity later needs, so it must come before the CallAndroidFunction
 * methods.
 */
#include "services/SDKManager.h"

#include "platform/base/Log.h"
#include "platform/scene/OpenUrl.h"
#include "platform/sdk/Core.h"
#include "platform/sdk/Provider.h"

namespace QXGAME::QXBoard {

using namespace engine;

void SDKManager::Init() {
    jo = android::CurrentActivity();

    const sdk::Provider& provider = sdk::Installed();
    const Settings& settings = Application::GetSettings();
    provider.core->Initialize();
    provider.service->Initialize({settings.gameId, settings.appKey});
    // The logger given here discards whatever it receives.
    provider.service->SetLogger(sdk::LogPriority::None, [](sdk::LogPriority, const std::string&) {});
    provider.core->SetLogLevel(0);
}

void SDKManager::CallAndroidFunction(const std::string& functionName) {
    CallActivity(functionName);
}

float SDKManager::CallAndroidFunction_Float(const std::string& functionName) {
    return android::Expect<float>(CallActivity(functionName), functionName);
}

void SDKManager::OpenUrl(const std::string& url) {
    // The qualifier is needed: a plain OpenUrl would find this method and recurse without end.
    engine::OpenUrl(url);
}

void SDKManager::CallIOSInitSDK() {
    LogInfo("=====CallIOSInitSDK=====");
}

// Both public variants come through here, so the check for a missing activity stands in one place.
android::Value SDKManager::CallActivity(const std::string& method) {
    if (!jo)
        throw NullReferenceError("there is no activity: Init has not run, or found none");
    return jo->Call(method, {});
}

}  // namespace QXGAME::QXBoard
