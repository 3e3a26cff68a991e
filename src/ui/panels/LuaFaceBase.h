#pragma once

#include "ui/panels/FaceBase.h"
#include "ui/panels/LuaFaceData.h"

namespace QXGAME::QXBoard {

/// A panel that runs the callbacks of its LuaFaceData. With any other description its steps throw CastError.
class LuaFaceBase final : public FaceBase {
public:
    void OnMakeFace() override { Run(&LuaFaceData::OnMakeFace); }
    void OnLoseFace() override { Run(&LuaFaceData::OnLoseFace); }
    void OnDisplay() override { Run(&LuaFaceData::OnDisplay); }
    void OnDismiss() override { Run(&LuaFaceData::OnDismiss); }
    void Close() override;

private:
    void Run(engine::Action LuaFaceData::*step);
};

}  // namespace QXGAME::QXBoard
