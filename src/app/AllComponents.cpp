#include "app/AllComponents.h"

#include "core/CoreComponents.h"
#include "platform/assets/AssetsComponents.h"
#include "platform/toolkit/ToolkitComponents.h"
#include "resources/ResourcesComponents.h"
#include "script/ScriptComponents.h"
#include "ui/UiComponents.h"

namespace QXGAME::QXBoard {

void RegisterAllComponents() {
    engine::RegisterAssetsComponents();
    engine::RegisterToolkitComponents();
    RegisterCoreComponents();
    RegisterResourcesComponents();
    RegisterScriptComponents();
    RegisterUiComponents();
}

}  // namespace QXGAME::QXBoard
