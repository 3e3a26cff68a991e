#include "app/AllComponents.h"

#include "platform/assets/AssetsComponents.h"

namespace QXGAME::QXBoard {

void RegisterAllComponents() {
    engine::RegisterAssetsComponents();
}

}  // namespace QXGAME::QXBoard
