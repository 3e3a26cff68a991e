#pragma once

#include <memory>
#include <string>

#include "core/MonoSingleton.h"
#include "platform/android/Java.h"

namespace QXGAME::QXBoard {

/// Starts the game-service SDK for the scripts, and lets them call the Android activity.
class SDKManager final : public MonoSingleton<SDKManager> {
public:
    /// Takes the current activity and starts the SDK, both anew on every call.
    void Init();

    /// Both call a method of the activity without arguments. They throw before Init, and what Java throws.
    void CallAndroidFunction(const std::string& functionName);
    float CallAndroidFunction_Float(const std::string& functionName);

    /// In the system's browser or handler (OpenUrl.h).
    void OpenUrl(const std::string& url);

    // These stand where other platforms have work to do.
    void CallIOSInitSDK();
    float GetIOSVolume() const { return -1; }
    void OnLoginSuccess(int /*type*/, const std::string& /*openid*/) {}
    void InitSafe() {}

private:
    engine::android::Value CallActivity(const std::string& method);

    std::shared_ptr<engine::android::Handle> jo;
};

}  // namespace QXGAME::QXBoard
