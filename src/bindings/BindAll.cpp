/*
 * Registers the bindings on one Lua state: those of the engine first, then the entries of
 * BindCustom's list in the order in which it returns them.
 */
#include "bindings/BindAll.h"

#include "bindings/BindCustom.h"
#include "bindings/engine/EngineBindings.h"

namespace bindings {

void BindAll(engine::lua::State& state) {
    BindGeometry(state);
    BindSceneObjects(state);
    BindRectTransform(state);
    BindFrameTasks(state);
    BindRuntime(state);
    BindTween(state);
    BindAssets(state);

    BindGraphics(state);

    BindText(state);

    BindInteraction(state);

    BindAudio(state);

    for (const Entry entry : BindCustom::GetBindList())
        entry(state);
}

}  // namespace bindings
