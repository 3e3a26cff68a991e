/*
 * Collects start-up functions as QXInitAttribute objects are constructed, and calls them when
 * InitModules raises the event that both share.
 */
#include "core/events/QXGameSDK.h"

#include "platform/base/Event.h"
#include "platform/base/NeverDestroyed.h"

namespace QXGAME {
namespace {

struct StartUpMethods : engine::Event<> {};

}  // namespace

QXInitAttribute::QXInitAttribute(void (*method)()) {
    engine::NeverDestroyed<StartUpMethods>().Add(method);
}

void QXGameSDK::InitModules() {
    engine::NeverDestroyed<StartUpMethods>().Raise();
}

}  // namespace QXGAME
