#pragma once

#include "platform/base/Callback.h"

namespace engine {

/// Runs frames. One frame is, in this order: input, messages, [Events], Start, Update, frame tasks, [Tweens],
/// LateUpdate, [Layout], [Draw], [Gui], deferred destroys. Errors are logged, and the frame goes on.
class FrameLoop {
public:
    /// The places where the systems above the scene take part.
    enum class Phase {
        Events,  ///< Pointer events, and whatever else arrives from outside.
        Tweens,
        Layout,  ///< Layout and meshes.
        Draw,
        Gui,       ///< Immediate-mode GUI, on top of what was drawn.
        Shutdown,  ///< Once, after the last object is gone; the systems added last run first.
    };

    /// For good. Systems of one phase run in the order in which they were added.
    static void AddSystem(Phase phase, Action system);

    /// Runs one frame that lies `realSeconds` after the one before. Throws StateError from inside a frame.
    static void Step(float realSeconds);

    /// Tells the components that the application quits, destroys the scene and saves the preferences.
    static void Shutdown();
};

}  // namespace engine
