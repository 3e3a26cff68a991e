#pragma once

#include <memory>
#include <string>

#include "resources/loading/LoadPattern.h"
#include "resources/loading/LoadRequests.h"

namespace QXGAME::QXBoard {

/// Loads a scene by its level name, from the device store or from the built-in scenes, as the load pattern
/// says. Main thread only.
class SceneLoadManager {
public:
    using Request = std::shared_ptr<AssetBundleManager::SceneLoadRequest>;
    using LoadedCallback = engine::Callback<void(const std::string& sceneName)>;

    /// While it is null, loads throw NullReferenceError.
    static std::shared_ptr<ILoadPattern> CurLoadPattern;

    /// Whether a load has started; `req` is null unless one has. `callback`, if set, runs in a later frame,
    /// after the objects of a packaged scene's settings have been placed, and not at all if the scene fails
    /// to load.
    static bool LoadSceneAsync(Request& req, const std::string& sceneName, LoadedCallback callback,
                               engine::LoadSceneMode mode);
    static bool LoadSceneAsync(const std::string& sceneName, LoadedCallback callback,
                               engine::LoadSceneMode mode);
    static Request LoadSceneAsync(const std::string& sceneName, engine::LoadSceneMode mode);

    /// Places the objects that a packaged scene's settings list. One that cannot be made is logged and
    /// skipped.
    static void GenerateSceneObject(const std::string& sceneName);
};

}  // namespace QXGAME::QXBoard
