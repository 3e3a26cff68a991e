#pragma once

#include "core/MonoSingleton.h"
#include "ui/panels/FaceManagerBase.h"

namespace QXGAME::QXBoard {

/// Manages panels of any FaceBase class, and logs its steps. A panel that is lost stays registered.
class FaceManager final : public MonoSingleton<FaceManager, FaceManagerBase> {
    Traits GetTraits() const override {
        return {
            .panelClass = engine::ComponentTypeOf<FaceBase>(), .logsSteps = true, .losingUnregisters = false};
    }
};

}  // namespace QXGAME::QXBoard
