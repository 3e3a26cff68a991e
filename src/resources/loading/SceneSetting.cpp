/*
 * Describes the settings structs to Boost.Describe, so that the JSON helpers can read and write
 * them by field name, and hands loading and saving to those helpers.
 */
#include "resources/loading/SceneSetting.h"

#include "core/files/FileToolsJson.h"

namespace QXGAME::QXBoard {

// A field that is not listed here is unknown to the reflection, so a new one in a struct must be
// added to its list as well.
BOOST_DESCRIBE_STRUCT(SceneSettingData::Vector3, (), (x, y, z))
BOOST_DESCRIBE_STRUCT(SceneSettingData::Quaternion, (), (x, y, z, w))
BOOST_DESCRIBE_STRUCT(SceneSettingData::SceneObject, (), (AssetName, Position, Scale, Rotation, ParentName))
BOOST_DESCRIBE_STRUCT(SceneSettingData, (), (LevelName, SceneObjects))

bool SceneSetting::Load(const std::string& fileName) {
    return FileTools::ReadJsonFile(Data, fileName);
}

bool SceneSetting::LoadFromString(std::string_view str) {
    return FileTools::ReadJson(Data, str);
}

bool SceneSetting::Save(const std::string& fileName) const {
    return FileTools::MakeJsonFile(Data, fileName);
}

}  // namespace QXGAME::QXBoard
