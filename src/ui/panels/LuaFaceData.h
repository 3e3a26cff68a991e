#pragma once

#include <utility>

#include "platform/base/Callback.h"
#include "ui/panels/FaceData.h"

namespace QXGAME::QXBoard {

/// The description of a panel whose steps are script functions. Each may be left unset.
class LuaFaceData final : public FaceData {
public:
    LuaFaceData(std::string faceName, std::string prefabPath, QXBoard::PopupType popupType,
                QXBoard::LevelType levelType, bool isLose, bool isMask, bool isSync)
        : FaceData(std::move(faceName), "QXGAME.QXBoard.LuaFaceBase", std::move(prefabPath),
                   {popupType, levelType, isLose, isMask, isSync}) {}

    engine::Action OnMakeFace;
    engine::Action OnLoseFace;
    engine::Action OnDisplay;
    engine::Action OnDismiss;
};

}  // namespace QXGAME::QXBoard
