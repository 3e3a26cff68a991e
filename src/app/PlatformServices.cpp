/*
 * Installs the offline game service and the offline Java runtime, each made here and handed to its
 * module.
 */
#include "app/PlatformServices.h"

#include "platform/android/OfflineRuntime.h"
#include "platform/sdk/offline/OfflineProvider.h"

namespace QXGAME::QXBoard {

void InstallPlatformServices() {
    engine::sdk::Install(engine::sdk::MakeOfflineProvider());
    engine::android::Install(engine::android::MakeOfflineRuntime());
}

}  // namespace QXGAME::QXBoard
