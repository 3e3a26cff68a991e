#include "app/AllComponents.h"

#include "core/CoreComponents.h"
#include "platform/assets/AssetsComponents.h"
#include "resources/ResourcesComponents.h"

namespace QXGAME::QXBoard {

void RegisterAllComponents() {
    engine::RegisterAssetsComponents();
    RegisterCoreComponents();
    RegisterResourcesComponents();
}

}  // namespace QXGAME::QXBoard
