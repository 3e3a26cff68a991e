#pragma once

#include <string>

namespace QXGAME::QXBoard {

/// A platform's permission dialogs. The JSON is between the scripts and that platform, and so is the answer,
/// which arrives later as a native result.
class PermissionInterface {
public:
    virtual ~PermissionInterface() = default;

    virtual void RequestPermission(const std::string& jsonParam) = 0;
    virtual void CheckPermission(const std::string& jsonParam) = 0;
    virtual void GotoPermission(const std::string& jsonParam) = 0;
};

}  // namespace QXGAME::QXBoard
