#pragma once

#include "platform/scene/SceneObject.h"

namespace QXGAME::QXBoard {

class UIUtils {
public:
    /// Does nothing for a missing or destroyed object.
    static void SetActive(engine::Ref<engine::SceneObject> obj, bool isActive) {
        if (obj)
            obj->SetActive(isActive);
    }
};

}  // namespace QXGAME::QXBoard
