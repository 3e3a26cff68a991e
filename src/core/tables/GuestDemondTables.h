/*
 * Declares three order tables with identical fields. One plain struct holds the fields, and each
 * namespace derives an empty record from it, so the tables stay separate types while a new field
 * is added in one place.
 */
#pragma once

#include "core/tables/ConfigTable.h"

// What the guests of the cooking games order.

namespace QXGAME::QXBoard {

struct GuestOrderRecord {
    std::int32_t IID = 0;
    ConfigText FoodName;
    ConfigList<std::int32_t> IngredientKindList;
    ConfigText FoodIconPath;
    std::int32_t FoodTime = 0;
};
// Has to stand in the namespace of the struct, where argument-dependent lookup finds it. A new
// field goes into both the struct and this list.
BOOST_DESCRIBE_STRUCT(GuestOrderRecord, (), (IID, FoodName, IngredientKindList, FoodIconPath, FoodTime))

namespace GuestDemondConfigConf {
struct GuestDemondConfigConfData : GuestOrderRecord {};
BOOST_DESCRIBE_STRUCT(GuestDemondConfigConfData, (GuestOrderRecord), ())
using Content = ListContent<GuestDemondConfigConfData>;
// Passing the class to its own base gives each table a distinct base class, so static members of
// the template are not shared between tables.
class GuestDemondConfigConf : public ConfigTable<GuestDemondConfigConf, Content> {};
}  // namespace GuestDemondConfigConf

namespace GuestDemondConfig1Conf {
struct GuestDemondConfig1ConfData : GuestOrderRecord {};
BOOST_DESCRIBE_STRUCT(GuestDemondConfig1ConfData, (GuestOrderRecord), ())
using Content = ListContent<GuestDemondConfig1ConfData>;
class GuestDemondConfig1Conf : public ConfigTable<GuestDemondConfig1Conf, Content> {};
}  // namespace GuestDemondConfig1Conf

namespace GuestDemondConfig2Conf {
struct GuestDemondConfig2ConfData : GuestOrderRecord {};
BOOST_DESCRIBE_STRUCT(GuestDemondConfig2ConfData, (GuestOrderRecord), ())
using Content = ListContent<GuestDemondConfig2ConfData>;
class GuestDemondConfig2Conf : public ConfigTable<GuestDemondConfig2Conf, Content> {};
}  // namespace GuestDemondConfig2Conf

}  // namespace QXGAME::QXBoard
