/*
 * Makes the native manager available to Lua, with its permission calls and its return callback as
 * methods.
 */
#include "bindings/Bind.h"
#include "bindings/services/ServiceBindings.h"
#include "services/native/NativeManager.h"

namespace bindings {

using namespace QXGAME::QXBoard;

void BindNativeManagerAccessor(lua::State& state) {
    // Scripts fetch the object under this name, which differs from the class name `NativeManager`
    // bound below.
    BindAccessor<NativeManager>(state, "GNativeManager");
}

void BindNativeManager(lua::State& state) {
    lua::Class<NativeManager>(state, "NativeManager")
        .Method("RequestPermission", &NativeManager::RequestPermission)
        .Method("CheckPermission", &NativeManager::CheckPermission)
        .Method("GotoPermission", &NativeManager::GotoPermission)
        .Method("OnRetCallBack", &NativeManager::OnRetCallBack);
}

}  // namespace bindings
