/*
 * Registers the HTTP and network managers with the engine as component types.
 */
#include "net/NetComponents.h"

#include "net/NetworkManager.h"
#include "net/http/HttpManager.h"
#include "platform/scene/ComponentType.h"

namespace QXGAME::QXBoard {

void RegisterNetComponents() {
    engine::RegisterComponents<HttpManager, NetworkManager>();
}

}  // namespace QXGAME::QXBoard
