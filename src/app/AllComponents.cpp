#include "app/AllComponents.h"

#include "core/CoreComponents.h"
#include "platform/assets/AssetsComponents.h"
#include "resources/ResourcesComponents.h"
#include "script/ScriptComponents.h"

namespace QXGAME::QXBoard {

void RegisterAllComponents() {
    engine::RegisterAssetsComponents();
    RegisterCoreComponents();
    RegisterResourcesComponents();
    RegisterScriptComponents();
}

}  // namespace QXGAME::QXBoard
