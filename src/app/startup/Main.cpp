/*
 * Puts the managers on Main's own object and then launches the content store. The store's callback
 * carries on from there: it initializes DolphinMgr, launches the script engine and hides the
 * splash.
 */
#include "app/startup/Main.h"

#include "app/startup/GameLoading.h"
#include "resources/loading/LoadImageMgr.h"
#include "resources/store/AssetBundleManager.h"
#include "script/SluaEngine.h"
#include "services/SDKManager.h"
#include "services/update/DolphinMgr.h"
#include "services/voice/GVoiceMgr.h"
#include "ui/panels/LuaFaceManager.h"
#include "ui/pools/GameObjectPoolManager.h"
#include "ui/sound/SoundManager.h"

using namespace engine;
using namespace QXGAME::QXBoard;

FrameTask Main::AddGlobalComponent() {
    SceneObject& object = Owner();
    object.AddComponent<SDKManager>();
    object.AddComponent<DolphinMgr>();
    object.AddComponent<GVoiceMgr>();
    object.AddComponent<AssetBundleManager>();
    object.AddComponent<LoadImageMgr>();
    object.AddComponent<SoundManager>();
    object.AddComponent<GameObjectPoolManager>();
    object.AddComponent<LuaFaceManager>();
    // Has to follow the additions, since it and its callback go through the instances of
    // AssetBundleManager and DolphinMgr.
    DoCheckInternet();
    co_return;
}

void Main::DoCheckInternet() {
    AssetBundleManager::Instance()->Launch([] {
        DolphinMgr::Instance()->Init();
        RunLua();
        GameLoading::Instance()->Hide();
    });
}

// Kept apart from the callback above because StartHost also gives it to the store, to run on a
// relaunch.
void Main::RunLua() {
    SluaEngine::Instance()->Launch();
}
