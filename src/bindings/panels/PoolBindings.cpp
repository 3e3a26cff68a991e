/*
 * Publishes the pool manager under the accessor `QXGameObjectPoolManager`, and the class
 * GameObjectPool that scripts can construct and use directly.
 */
#include "bindings/Bind.h"
#include "bindings/panels/PanelBindings.h"
#include "ui/pools/GameObjectPoolManager.h"

namespace bindings {

using namespace QXGAME::QXBoard;

void BindGameObjectPoolManagerAccessor(lua::State& state) {
    BindAccessor<GameObjectPoolManager>(state, "QXGameObjectPoolManager");
}

void BindGameObjectPool(lua::State& state) {
    // The constructor expects a string, a prototype, a 32-bit integer and a RectTransform
    // reference, in that order and with no defaults.
    lua::Class<GameObjectPool>(state, "GameObjectPool")
        .Constructor<std::string, engine::Prototype, std::int32_t, engine::Ref<engine::RectTransform>>()
        .Method("NextAvailable", &GameObjectPool::NextAvailable)
        .Method("RecycleToPool", &GameObjectPool::RecycleToPool)
        .Method("ClearCache", &GameObjectPool::ClearCache);
}

}  // namespace bindings
