/*
 * Links the Android side with the scripts: permission requests go out through the plug-in, and
 * messages come in through OnMessage to a script function.
 */
#include "services/native/NativeManager.h"

#include "platform/android/Names.h"
#include "script/SluaEngine.h"
#include "services/native/AndroidPermission.h"

namespace QXGAME::QXBoard {

using namespace engine;

void NativeManager::OnRetCallBack(const std::string& result) {
    // The returned number is dropped, so a result that arrives without a launched script state is
    // lost.
    SluaEngine::Instance()->CallFunction("QXGameBoardSDK.NativeCallBack", result);
}

void NativeManager::RequestPermission(const std::string& jsonParam) {
    if (permission)
        permission->RequestPermission(jsonParam);
}

void NativeManager::CheckPermission(const std::string& jsonParam) {
    if (permission)
        permission->CheckPermission(jsonParam);
}

void NativeManager::GotoPermission(const std::string& jsonParam) {
    if (permission)
        permission->GotoPermission(jsonParam);
}

void NativeManager::Awake() {
    // The name is set first: if opening the plug-in throws, results can still be addressed here,
    // while `permission` stays null.
    Owner().SetName(android::kResultObject);
    permission = std::make_unique<AndroidPermission>();
}

bool NativeManager::OnMessage(std::string_view method, const std::string& argument) {
    // False tells the caller that the message was not handled here.
    if (method != android::kResultMethod)
        return false;
    OnRetCallBack(argument);
    return true;
}

}  // namespace QXGAME::QXBoard
