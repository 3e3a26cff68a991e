/*
 * Declares four tables: levels, labelled level ranges, guide steps and map file names. The two
 * whose records have an ID field use KeyedContent, the level and guide step tables use
 * ListContent. Each record is described with Boost.Describe next to its struct, and the two must
 * be changed together.
 */
#pragma once

#include "core/tables/ConfigTable.h"

// The levels and guides of the storage game.

namespace QXGAME::QXBoard {

namespace StorageLevelConfigConf {
struct StorageLevelConfigConfData {
    std::int32_t IID = 0;
    ConfigText Config;
    std::int32_t PassGold = 0;
    ConfigList<std::int32_t> GetGold;
    ConfigList<std::string> TargetDesc;
    // Scores are integers, while the PlayValue lists below hold floats, so fractions are possible
    // only there.
    ConfigList<std::int32_t> StarScore;
    std::int32_t PlayType = 0;
    // Three separate lists, each with its own length; the type does not make them match.
    ConfigList<float> PlayValue1;
    ConfigList<float> PlayValue2;
    ConfigList<float> PlayValue3;
    std::int32_t Time = 0;
};
BOOST_DESCRIBE_STRUCT(StorageLevelConfigConfData, (),
                      (IID, Config, PassGold, GetGold, TargetDesc, StarScore, PlayType, PlayValue1,
                       PlayValue2, PlayValue3, Time))
using Content = ListContent<StorageLevelConfigConfData>;
class StorageLevelConfigConf : public ConfigTable<StorageLevelConfigConf, Content> {};
}  // namespace StorageLevelConfigConf

namespace StorageLevelConfig1Conf {
struct StorageLevelConfig1ConfData {
    std::int32_t ID = 0;
    // The fields are the same as in PoemConfig1ConfData, but the types are separate and do not
    // convert into each other.
    std::int32_t StartLevel = 0;
    std::int32_t EndLevel = 0;
    ConfigText Label;
};
BOOST_DESCRIBE_STRUCT(StorageLevelConfig1ConfData, (), (ID, StartLevel, EndLevel, Label))
using Content = KeyedContent<StorageLevelConfig1ConfData>;
class StorageLevelConfig1Conf : public ConfigTable<StorageLevelConfig1Conf, Content> {};
}  // namespace StorageLevelConfig1Conf

namespace StorageLevelConfig2Conf {
struct StorageLevelConfig2ConfData {
    // Level, guide and step are three separate numbers, and no single field is named as the
    // record's ID.
    std::int32_t LevelId = 0;
    std::int32_t GuideId = 0;
    std::int32_t GuideStep = 0;
    ConfigText Info;
    bool IsShow = false;
    ConfigList<float> InfoY;
    std::int32_t MaskType = 0;
    std::int32_t PreCondition = 0;
    // The spelling is repeated in the field list below and becomes the described name, so a rename
    // has to cover both and any code that looks the field up by name.
    std::int32_t PostCondifion = 0;
};
BOOST_DESCRIBE_STRUCT(StorageLevelConfig2ConfData, (),
                      (LevelId, GuideId, GuideStep, Info, IsShow, InfoY, MaskType, PreCondition,
                       PostCondifion))
using Content = ListContent<StorageLevelConfig2ConfData>;
class StorageLevelConfig2Conf : public ConfigTable<StorageLevelConfig2Conf, Content> {};
}  // namespace StorageLevelConfig2Conf

namespace StorageLevelConfig3Conf {
struct StorageLevelConfig3ConfData {
    std::int32_t ID = 0;
    ConfigText MapName;
    ConfigText JsonFileName;
    ConfigText TxtFileName;
};
// Only the names of the files are stored; this table type does not open them.
BOOST_DESCRIBE_STRUCT(StorageLevelConfig3ConfData, (), (ID, MapName, JsonFileName, TxtFileName))
using Content = KeyedContent<StorageLevelConfig3ConfData>;
class StorageLevelConfig3Conf : public ConfigTable<StorageLevelConfig3Conf, Content> {};
}  // namespace StorageLevelConfig3Conf

}  // namespace QXGAME::QXBoard
