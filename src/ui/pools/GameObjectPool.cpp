/*
 * Lends out clones of a template from a stack of idle objects, and makes a new clone when a
 * request finds the stack empty. A request activates the object; a return deactivates it and puts
 * it back below the root. Each operation reaches the stack through a check that throws once the
 * cache has been cleared.
 */
#include "ui/pools/GameObjectPool.h"

#include <fmt/core.h>

#include "core/UIUtils.h"
#include "platform/base/Errors.h"
#include "platform/base/Log.h"
#include "platform/scene/World.h"
#include "ui/CloneHolder.h"

namespace QXGAME::QXBoard {

using namespace engine;

GameObjectPool::GameObjectPool(std::string poolName, Prototype prefab, std::int32_t beginSize,
                               Ref<RectTransform> poolRoot)
    : beginSize(beginSize), poolName(std::move(poolName)), prefab(std::move(prefab)), poolRoot(poolRoot) {
    if (beginSize > kMaxBeginSize)
        throw RangeError(fmt::format("a pool cannot begin with more than {} objects", kMaxBeginSize));
    // The parameter `prefab` has been moved from by now, so the member is read. The check comes
    // before the first clone is made.
    CheckCloneHolder(poolRoot, this->prefab);
    // A negative `beginSize` passes the limit above and makes no clones.
    for (std::int32_t i = 0; i < this->beginSize; ++i)
        AddObjectToPools(CreateNewObject());
}

Ref<SceneObject> GameObjectPool::NextAvailable() {
    Ref<SceneObject> next;
    if (Stack& idle = Idle(); idle.empty()) {
        next = CreateNewObject();
    } else {
        next = idle.back();
        idle.pop_back();
    }
    UIUtils::SetActive(next, true);
    return next;
}

void GameObjectPool::RecycleToPool(const std::string& poolName, Ref<SceneObject> gameObject) {
    // Called for its check alone: a cleared pool throws even when the name is wrong, instead of
    // logging.
    Idle();
    if (poolName == this->poolName)
        AddObjectToPools(gameObject);
    else
        LogError(fmt::format("Trting to recycle gameobject to a incorrect pool {0}", poolName));
}

void GameObjectPool::ClearCache() {
    // Objects that are handed out are not in the stack, so they are left alone.
    for (Stack& idle = Idle(); !idle.empty(); idle.pop_back())
        World::Destroy(idle.back());
    prefab = {};
    poolRoot = nullptr;
    availableObjStack.reset();
}

GameObjectPool::Stack& GameObjectPool::Idle() {
    if (!availableObjStack)
        throw StateError("the pool \"" + poolName + "\" has been cleared");
    return *availableObjStack;
}

Ref<SceneObject> GameObjectPool::CreateNewObject() const {
    return Instantiate(prefab);
}

void GameObjectPool::AddObjectToPools(Ref<SceneObject> gameObject) {
    gameObject->SetActive(false);
    Idle().push_back(gameObject);
    gameObject->Transform().SetParent(poolRoot, false);
}

}  // namespace QXGAME::QXBoard
