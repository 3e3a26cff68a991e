#pragma once

#include <memory>
#include <string>

#include "core/MonoSingleton.h"
#include "services/native/PermissionInterface.h"

namespace QXGAME::QXBoard {

/// Receives the results that the Android side sends, and asks it for permissions. It renames its object to
/// the name that results are addressed to, so none arrives before the scripts have first asked for the
/// instance.
class NativeManager final : public MonoSingleton<NativeManager> {
public:
    /// Passes the text on to `QXGameBoardSDK.NativeCallBack`.
    void OnRetCallBack(const std::string& result);

    /// These do nothing when the plug-in could not be opened.
    void RequestPermission(const std::string& jsonParam);
    void CheckPermission(const std::string& jsonParam);
    void GotoPermission(const std::string& jsonParam);

private:
    void Awake() override;
    bool OnMessage(std::string_view method, const std::string& argument) override;

    std::unique_ptr<PermissionInterface> permission;
};

}  // namespace QXGAME::QXBoard
