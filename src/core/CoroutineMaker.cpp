#include "core/CoroutineMaker.h"

#include "platform/base/ScopeExit.h"
#include "platform/scene/World.h"

namespace QXGAME::QXBoard {

using namespace engine;

void CoroutineMaker::Make(FrameTask routine, Action callback) {
    World::Create()->AddComponent<CoroutineMaker>()->Do(std::move(routine), std::move(callback));
}

void CoroutineMaker::Do(FrameTask routine, Action callback) {
    DoneCallback = std::move(callback);
    StartTask(_WaitForDone(std::move(routine)));
}

void CoroutineMaker::Start() {
    World::KeepAcrossScenes(Owner());
}

FrameTask CoroutineMaker::_WaitForDone(FrameTask routine) {
    const ScopeExit destroyHelper([helper = Ref<SceneObject>(Owner())] { World::Destroy(helper); });
    co_await routine;
    if (DoneCallback)
        DoneCallback();
}

}  // namespace QXGAME::QXBoard
