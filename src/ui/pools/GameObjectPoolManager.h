#pragma once

#include <any>
#include <map>
#include <memory>
#include <string>

#include "core/MonoSingleton.h"
#include "ui/pools/GameObjectPool.h"
#include "ui/pools/ObjectPool.h"

namespace QXGAME::QXBoard {

/// Named pools of scene objects, whose idle objects wait below the manager's own, and one pool of plain
/// objects per element type.
class GameObjectPoolManager final : public MonoSingleton<GameObjectPoolManager> {
public:
    void Init();

    /// Replaces a pool of the same name, whose idle objects stay where they are.
    std::shared_ptr<GameObjectPool> CreatePool(const std::string& poolName, std::int32_t beiginSize,
                                               engine::Prototype prefab);
    std::shared_ptr<GameObjectPool> GetPool(const std::string& poolName) const;

    // An unknown name is logged.
    engine::Ref<engine::SceneObject> NextAvailable(const std::string& poolName);
    void RecycleToPool(const std::string& poolName, engine::Ref<engine::SceneObject> go);

    /// Clears and forgets every named pool, or one.
    void ClearCache();
    void ClearCache(const std::string& poolName);

    /// Pools of plain objects go by the type's name without its namespace, so two types can displace each
    /// other.
    template <class T>
    std::shared_ptr<ObjectPool<T>> CreatePool(typename ObjectPool<T>::ElementAction actionOnGet,
                                              typename ObjectPool<T>::ElementAction actionOnRelease) {
        auto pool = std::make_shared<ObjectPool<T>>(std::move(actionOnGet), std::move(actionOnRelease));
        m_ObjectPools[engine::ShortTypeName(typeid(T))] = pool;
        return pool;
    }

    template <class T>
    std::shared_ptr<ObjectPool<T>> GetPool() const {
        const auto found = m_ObjectPools.find(engine::ShortTypeName(typeid(T)));
        if (found == m_ObjectPools.end())
            return nullptr;
        const auto* pool = std::any_cast<std::shared_ptr<ObjectPool<T>>>(&found->second);
        return pool ? *pool : nullptr;
    }

    // Without a pool for the type these give null and do nothing.

    template <class T>
    std::shared_ptr<T> NextAvailable() {
        const auto pool = GetPool<T>();
        return pool ? pool->NextAvailable() : nullptr;
    }

    template <class T>
    void RecycleToPool(std::shared_ptr<T> obj) {
        if (const auto pool = GetPool<T>())
            pool->RecycleToPool(std::move(obj));
    }

private:
    void Awake() override { Init(); }

    engine::Ref<engine::RectTransform> _cacheTransformRoot;
    std::map<std::string, std::any> m_ObjectPools;
    std::map<std::string, std::shared_ptr<GameObjectPool>> m_GameObjectPools;
};

}  // namespace QXGAME::QXBoard
