#pragma once

#include "core/MonoSingleton.h"
#include "ui/panels/FaceManagerBase.h"
#include "ui/panels/LuaFaceBase.h"

namespace QXGAME::QXBoard {

/// Manages the panels of the scripts. A panel that is lost is unregistered as well, so one that is marked
/// IsLose has to be registered again after every close.
class LuaFaceManager final : public MonoSingleton<LuaFaceManager, FaceManagerBase> {
    Traits GetTraits() const override {
        return {.panelClass = engine::ComponentTypeOf<LuaFaceBase>(),
                .logsSteps = false,
                .losingUnregisters = true};
    }
};

}  // namespace QXGAME::QXBoard
