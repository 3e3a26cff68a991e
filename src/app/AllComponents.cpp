/*
 * Gathers the component registrations of the modules into one call: first those of the platform,
 * then those of the host, and last the startup classes.
 */
#include "app/AllComponents.h"

#include "app/startup/GameLoading.h"
#include "app/startup/Main.h"
#include "app/startup/NoticeBoxPanel.h"
#include "core/CoreComponents.h"
#include "net/NetComponents.h"
#include "platform/assets/AssetsComponents.h"
#include "platform/audio/AudioComponents.h"
#include "platform/toolkit/ToolkitComponents.h"
#include "resources/ResourcesComponents.h"
#include "script/ScriptComponents.h"
#include "services/ServicesComponents.h"
#include "ui/UiComponents.h"

namespace QXGAME::QXBoard {

void RegisterAllComponents() {
    engine::RegisterAssetsComponents();
    engine::RegisterToolkitComponents();
    engine::RegisterAudioComponents();
    RegisterCoreComponents();
    RegisterResourcesComponents();
    RegisterScriptComponents();
    RegisterUiComponents();
    RegisterServicesComponents();
    RegisterNetComponents();
    // The startup classes are listed here directly, so a new one has to join this list before
    // templates and scripts can know it.
    engine::RegisterComponents<GameLoading, Main, NoticeBoxPanel>();
}

}  // namespace QXGAME::QXBoard
