/*
 * Runs the script function that a step selects from the panel's description, and closes through
 * the manager by name rather than acting on the panel itself.
 */
#include "ui/panels/LuaFaceBase.h"

#include "ui/panels/LuaFaceManager.h"

namespace QXGAME::QXBoard {

void LuaFaceBase::Close() {
    LuaFaceManager::Instance()->Close(Description().FaceName);
}

void LuaFaceBase::Run(engine::Action LuaFaceData::*step) {
    const auto* description = dynamic_cast<const LuaFaceData*>(&Description());
    if (!description)
        throw engine::CastError("the description of \"" + Description().FaceName + "\" is no LuaFaceData");
    if (description->*step)
        (description->*step)();
}

}  // namespace QXGAME::QXBoard
