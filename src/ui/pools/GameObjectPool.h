#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/scene/Prototype.h"

namespace QXGAME::QXBoard {

/// Clones of one template, kept inactive below a root while they are idle. What is handed out belongs to the
/// caller until it is returned. After ClearCache every operation throws StateError.
class GameObjectPool {
public:
    /// Makes `beginSize` idle clones. More than kMaxBeginSize is a RangeError, and a root inside
    /// `prefab` an ArgumentError.
    GameObjectPool(std::string poolName, engine::Prototype prefab, std::int32_t beginSize,
                   engine::Ref<engine::RectTransform> poolRoot);

    /// Far beyond any use; it keeps a slip in a script from taking all the memory there is.
    static constexpr std::int32_t kMaxBeginSize = 100'000;

    /// The object that was returned last, still below the root, or else a new clone at the top of the scene;
    /// activated. An idle object that has been destroyed meanwhile comes back as a false handle.
    engine::Ref<engine::SceneObject> NextAvailable();

    /// Under another name than the pool's own it logs an error and leaves the object alone. It does not ask
    /// where the object came from, or whether it is idle already.
    void RecycleToPool(const std::string& poolName, engine::Ref<engine::SceneObject> gameObject);

    /// Destroys the idle objects.
    void ClearCache();

private:
    using Stack = std::vector<engine::Ref<engine::SceneObject>>;

    Stack& Idle();
    engine::Ref<engine::SceneObject> CreateNewObject() const;
    void AddObjectToPools(engine::Ref<engine::SceneObject> gameObject);

    std::int32_t beginSize;
    std::string poolName;
    engine::Prototype prefab;
    engine::Ref<engine::RectTransform> poolRoot;
    std::optional<Stack> availableObjStack{std::in_place};
};

}  // namespace QXGAME::QXBoard
