/*
 * Forwards permission requests as JSON to static methods of the Java plug-in class, which the
 * constructor opens. Each request first asks the current activity to set up its bridge.
 */
#include "services/native/AndroidPermission.h"

#include "platform/android/Names.h"
#include "platform/base/Log.h"

namespace QXGAME::QXBoard {

using namespace engine;

AndroidPermission::AndroidPermission() : jc(android::Installed().OpenClass(android::kPermissionClass)) {}

void AndroidPermission::RequestPermission(const std::string& jsonParam) {
    CallPlugIn(android::kRequestPermissions, jsonParam);
}

void AndroidPermission::CheckPermission(const std::string& jsonParam) {
    CallPlugIn(android::kGetPermissions, jsonParam);
}

void AndroidPermission::GotoPermission(const std::string& jsonParam) {
    CallPlugIn(android::kSkipPermissions, jsonParam);
}

void AndroidPermission::EnsurePermissionBridge() {
    try {
        // Without an activity the step is skipped silently; only an exception gives a warning.
        if (const auto activity = android::CurrentActivity())
            activity->Call(android::kEnsurePermissionBridge, {});
    } catch (const std::exception& error) {
        LogWarning(std::string("EnsurePermissionBridge failed: ") + error.what());
    }
}

// The activity is fetched again for each request, not kept. Errors of the second call, unlike
// those of the first, reach the caller.
void AndroidPermission::CallPlugIn(const char* method, const std::string& jsonParam) {
    EnsurePermissionBridge();
    jc->CallStatic(method, {jsonParam});
}

}  // namespace QXGAME::QXBoard
