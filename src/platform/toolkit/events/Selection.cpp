#include "platform/toolkit/events/Selection.h"

#include <utility>

#include "platform/base/NeverDestroyed.h"
#include "platform/toolkit/events/Handlers.h"
#include "platform/toolkit/events/Receivers.h"

namespace engine {
namespace {

Receivers<SelectionHandler>& Selected() {
    return NeverDestroyed<Receivers<SelectionHandler>>();
}

}  // namespace

Ref<SceneObject> Selection::Current() {
    return Selected().Owner().Get();
}

void Selection::Set(Ref<SceneObject> object) {
    if (object == Selected().Owner())
        return;
    std::exchange(Selected(), {}).Send(&SelectionHandler::OnDeselect);
    if (Selected().Owner())
        return;
    const Receivers<SelectionHandler> chosen(object);
    Selected() = chosen;
    chosen.Send(&SelectionHandler::OnSelect);
}

}  // namespace engine
