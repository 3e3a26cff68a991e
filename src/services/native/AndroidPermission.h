#pragma once

#include <memory>
#include <string>

#include "platform/android/Java.h"
#include "services/native/PermissionInterface.h"

namespace QXGAME::QXBoard {

/// The bridge to the Java permission plug-in. Its constructor and its calls throw what Java throws.
class AndroidPermission final : public PermissionInterface {
public:
    AndroidPermission();

    void RequestPermission(const std::string& jsonParam) override;
    void CheckPermission(const std::string& jsonParam) override;
    void GotoPermission(const std::string& jsonParam) override;

private:
    /// A failure is only a warning: the plug-in may work all the same.
    static void EnsurePermissionBridge();

    void CallPlugIn(const char* method, const std::string& jsonParam);

    std::shared_ptr<engine::android::Handle> jc;
};

}  // namespace QXGAME::QXBoard
