/*
 * Declares three configuration tables that share one record layout. Each has its own record type
 * and its own class derived from ConfigTable, so each reads a separate file and keeps separate
 * content. GetData returns a vector here, not a map keyed by number, so finding a record by IID
 * takes a search.
 */
#pragma once

#include "core/tables/ConfigTable.h"

// The levels of the cooking games.

namespace QXGAME::QXBoard {

// A field added here, and to the description below, reaches all three tables through inheritance.
struct FoodLevelRecord {
    std::int32_t IID = 0;
    bool LevelGuide = false;
    std::int32_t PersonNum = 0;
    // The lists can each be absent, so test them before use; the numbers and flags start at zero
    // and false.
    ConfigList<std::string> PancakeKindList;
    ConfigList<std::int32_t> FoodShow;
    std::int32_t PassGold = 0;
    ConfigList<std::int32_t> GetGold;
    ConfigList<std::int32_t> PersonOrder;
    ConfigList<std::int32_t> PersonFood;
    ConfigList<std::int32_t> Personsatisfaction;
    std::int32_t FinishType = 0;
    bool UnBurnt = false;
    bool NotAngry = false;
    std::int32_t SetInTime = 0;
    float FoodTimeMULTIP = 0;
    float CookTimeMULTIP = 0;
    float Satisficing = 0;
    std::int32_t BothPersonNum = 0;
};
BOOST_DESCRIBE_STRUCT(FoodLevelRecord, (),
                      (IID, LevelGuide, PersonNum, PancakeKindList, FoodShow, PassGold, GetGold, PersonOrder,
                       PersonFood, Personsatisfaction, FinishType, UnBurnt, NotAngry, SetInTime,
                       FoodTimeMULTIP, CookTimeMULTIP, Satisficing, BothPersonNum))

namespace FoodLevelConfigConf {
struct FoodLevelConfigConfData : FoodLevelRecord {};
// Names the base because the struct has no fields of its own; without it, a walk over the
// description would find nothing.
BOOST_DESCRIBE_STRUCT(FoodLevelConfigConfData, (FoodLevelRecord), ())
using Content = ListContent<FoodLevelConfigConfData>;
class FoodLevelConfigConf : public ConfigTable<FoodLevelConfigConf, Content> {};
}  // namespace FoodLevelConfigConf

namespace FoodLevelConfig1Conf {
struct FoodLevelConfig1ConfData : FoodLevelRecord {};
BOOST_DESCRIBE_STRUCT(FoodLevelConfig1ConfData, (FoodLevelRecord), ())
using Content = ListContent<FoodLevelConfig1ConfData>;
class FoodLevelConfig1Conf : public ConfigTable<FoodLevelConfig1Conf, Content> {};
}  // namespace FoodLevelConfig1Conf

namespace FoodLevelConfig2Conf {
struct FoodLevelConfig2ConfData : FoodLevelRecord {};
BOOST_DESCRIBE_STRUCT(FoodLevelConfig2ConfData, (FoodLevelRecord), ())
using Content = ListContent<FoodLevelConfig2ConfData>;
// The stored content is a static member for each pair of table and content type, so loading this
// table leaves the other two unread.
class FoodLevelConfig2Conf : public ConfigTable<FoodLevelConfig2Conf, Content> {};
}  // namespace FoodLevelConfig2Conf

}  // namespace QXGAME::QXBoard
