/*
 * Registers the components of the services module in a single call; a new component class of this
 * module joins the type list below.
 */
#include "services/ServicesComponents.h"

#include "platform/scene/ComponentType.h"
#include "services/SDKManager.h"
#include "services/account/TestWebView.h"
#include "services/native/NativeManager.h"
#include "services/update/DolphinMgr.h"
#include "services/voice/GVoiceMgr.h"

namespace QXGAME::QXBoard {

void RegisterServicesComponents() {
    engine::RegisterComponents<DolphinMgr, GVoiceMgr, NativeManager, SDKManager, TestWebView>();
}

}  // namespace QXGAME::QXBoard
