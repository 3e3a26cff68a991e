/*
 * Keeps pools of scene objects by name and passes each request to the pool found there. Init must
 * set the root before a pool is created, since the pool takes it at construction. Requests and
 * returns log a missing pool, whereas clearing an unknown name does nothing.
 */
#include "ui/pools/GameObjectPoolManager.h"

namespace QXGAME::QXBoard {

using namespace engine;

void GameObjectPoolManager::Init() {
    _cacheTransformRoot = Transform();
}

std::shared_ptr<GameObjectPool> GameObjectPoolManager::CreatePool(const std::string& poolName,
                                                                  std::int32_t beiginSize, Prototype prefab) {
    // Built before the map is touched, so if the constructor throws, a pool already held under
    // this name stays.
    auto pool =
        std::make_shared<GameObjectPool>(poolName, std::move(prefab), beiginSize, _cacheTransformRoot);
    return m_GameObjectPools[poolName] = std::move(pool);
}

std::shared_ptr<GameObjectPool> GameObjectPoolManager::GetPool(const std::string& poolName) const {
    const auto found = m_GameObjectPools.find(poolName);
    return found != m_GameObjectPools.end() ? found->second : nullptr;
}

Ref<SceneObject> GameObjectPoolManager::NextAvailable(const std::string& poolName) {
    const auto pool = GetPool(poolName);
    if (!pool) {
        LogError("Invalid pool name specified: " + poolName);
        return nullptr;
    }
    const Ref<SceneObject> next = pool->NextAvailable();
    // An idle object that was destroyed while it waited gives a false handle here; the pool has
    // already taken it off its stack.
    if (!next)
        LogWarning("No object available in pool. Consider setting fixedSize to false.: " + poolName);
    return next;
}

void GameObjectPoolManager::RecycleToPool(const std::string& poolName, Ref<SceneObject> go) {
    if (const auto pool = GetPool(poolName))
        pool->RecycleToPool(poolName, go);
    else
        LogWarning("No pool available with name: " + poolName);
}

void GameObjectPoolManager::ClearCache() {
    // Each pass removes the first entry, so no iterator is kept across the removal.
    while (!m_GameObjectPools.empty())
        ClearCache(m_GameObjectPools.begin()->first);
}

void GameObjectPoolManager::ClearCache(const std::string& poolName) {
    // The entry leaves the map first, so the name is forgotten even if clearing the pool throws.
    if (const auto entry = m_GameObjectPools.extract(poolName))
        entry.mapped()->ClearCache();
}

}  // namespace QXGAME::QXBoard
