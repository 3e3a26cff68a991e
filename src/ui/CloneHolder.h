#pragma once

#include "platform/base/Errors.h"
#include "platform/scene/Prototype.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/SceneObject.h"

namespace QXGAME::QXBoard {

/// For whatever fills `holder` with clones. Throws ArgumentError if it lies inside the original: each clone
/// would hold all the earlier ones, and a few dozen would fill the scene.
inline void CheckCloneHolder(engine::Ref<engine::RectTransform> holder, const engine::Prototype& original) {
    if (holder && original && holder->IsWithin(original->Transform()))
        throw engine::ArgumentError("\"" + original->Name() + "\" contains the place where its clones go");
}

}  // namespace QXGAME::QXBoard
