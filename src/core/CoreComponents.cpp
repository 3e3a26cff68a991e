#include "core/CoreComponents.h"

#include "core/CoroutineMaker.h"
#include "core/events/EventsManager.h"
#include "core/states/StateMachineManager.h"
#include "platform/scene/ComponentType.h"

namespace QXGAME::QXBoard {

void RegisterCoreComponents() {
    engine::RegisterComponents<CoroutineMaker, EventsManager, StateMachineManager>();
}

}  // namespace QXGAME::QXBoard
