#pragma once

#include "platform/scene/SceneObject.h"

namespace engine {

/// The one object, at most, that has the user's attention, such as the input field that is being typed in.
class Selection {
public:
    static Ref<SceneObject> Current();

    /// Tells the selection handlers of the old object and then those of the new one, unless it is the same.
    /// When a handler selects something itself, its choice holds.
    static void Set(Ref<SceneObject> object);
};

}  // namespace engine
