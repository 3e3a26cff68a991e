#include "resources/ResourcesComponents.h"

#include "resources/loading/LoadImageMgr.h"
#include "resources/store/AssetBundleManager.h"

namespace QXGAME::QXBoard {

void RegisterResourcesComponents() {
    engine::RegisterComponents<AssetBundleBatchCopy, AssetBundleManager, LoadImageMgr>();
}

}  // namespace QXGAME::QXBoard
