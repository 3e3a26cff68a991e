#pragma once

#include "ui/panels/FaceBase.h"

namespace QXGAME::QXBoard {

/// The opening motions of panels.
class FacePopup {
public:
    /// Starts the motion that the panel's description names. `complete` may be empty; it runs when the motion
    /// ends, which for PopupType::None is inside this call.
    ///
    /// A slide starts one size delta of the panel's parent away, so it does not move in a layer that is
    /// stretched over the screen; without a parent it throws NullReferenceError.
    void MakeFace(FaceBase& face, engine::Action complete);
};

}  // namespace QXGAME::QXBoard
