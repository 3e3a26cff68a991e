#include "app/AllComponents.h"

#include "platform/assets/AssetsComponents.h"
#include "resources/ResourcesComponents.h"

namespace QXGAME::QXBoard {

void RegisterAllComponents() {
    engine::RegisterAssetsComponents();
    RegisterResourcesComponents();
}

}  // namespace QXGAME::QXBoard
