/*
 * Hands the script module's two component classes to the engine's registry in one call.
 */
#include "script/ScriptComponents.h"

#include "platform/scene/ComponentType.h"
#include "script/LuaMonoBehavior.h"
#include "script/SluaEngine.h"

namespace QXGAME::QXBoard {

void RegisterScriptComponents() {
    engine::RegisterComponents<LuaMonoBehavior, SluaEngine>();
}

}  // namespace QXGAME::QXBoard
