#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/records/JsonSerializable.h"
#include "platform/base/Geometry.h"

namespace QXGAME::QXBoard {

/// The objects to place in a scene once it has loaded, as JSON whose keys are the names of these fields.
struct SceneSettingData : JsonSerializable {
    struct Vector3 {
        float x = 0, y = 0, z = 0;

        static Vector3 From(engine::Vec3 vector) { return {vector.x, vector.y, vector.z}; }
        engine::Vec3 ToEngine() const { return {x, y, z}; }
    };

    struct Quaternion {
        float x = 0, y = 0, z = 0, w = 1;

        static Quaternion From(engine::Quat rotation) {
            return {rotation.x, rotation.y, rotation.z, rotation.w};
        }
        engine::Quat ToEngine() const { return {w, x, y, z}; }
    };

    struct SceneObject {
        std::string AssetName;  ///< The project path of a template.
        Vector3 Position;       ///< In the world.
        Vector3 Scale{1, 1, 1};
        Quaternion Rotation;     ///< In the world.
        std::string ParentName;  ///< An active object's name or path. Without one, the top of the scene.
    };

    std::string LevelName;
    std::vector<SceneObject> SceneObjects;
};

/// The settings file of a scene. A load that fails gives false and leaves Data as it was; bad JSON is logged.
class SceneSetting {
public:
    static constexpr char EXTENSION_NAME[] = ".txt";

    SceneSettingData Data;

    bool Load(const std::string& fileName);
    bool LoadFromString(std::string_view str);
    bool Save(const std::string& fileName) const;

    static std::string GetSceneConfigPath(const std::string& scenePath) {
        return scenePath + "Config" + EXTENSION_NAME;
    }
};

}  // namespace QXGAME::QXBoard
