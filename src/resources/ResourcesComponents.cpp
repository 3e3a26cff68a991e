/*
 * Hands five component types to the engine's registration template in one call, so a further type
 * is registered by joining that list.
 */
#include "resources/ResourcesComponents.h"

#include "resources/download/PackageDownloader.h"
#include "resources/download/Updater.h"
#include "resources/loading/LoadImageMgr.h"
#include "resources/store/AssetBundleManager.h"

namespace QXGAME::QXBoard {

void RegisterResourcesComponents() {
    engine::RegisterComponents<AssetBundleBatchCopy, AssetBundleManager, LoadImageMgr, PackageDownloader,
                               Updater>();
}

}  // namespace QXGAME::QXBoard
