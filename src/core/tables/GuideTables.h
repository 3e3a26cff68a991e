/*
 * Declares three guide tables that share the fields of one base struct, each with its own record
 * type, ListContent and ConfigTable class.
 */
#pragma once

#include "core/tables/ConfigTable.h"

// The guide steps of the cooking games.

namespace QXGAME::QXBoard {

struct GuideRecord {
    std::int32_t LeavlID = 0;
    std::int32_t IID = 0;
    ConfigText ButtonPath;
    ConfigText GuideTip;
    ConfigList<std::int32_t> FoodsID;
    std::int32_t PosY = 0;
};
// The names are recorded as spelled here, LeavlID included. Renaming a field in the struct alone
// does not compile, and renaming it in both places changes the name that reflection reports.
BOOST_DESCRIBE_STRUCT(GuideRecord, (), (LeavlID, IID, ButtonPath, GuideTip, FoodsID, PosY))

namespace GuideConfigConf {
struct GuideConfigConfData : GuideRecord {};
BOOST_DESCRIBE_STRUCT(GuideConfigConfData, (GuideRecord), ())
using Content = ListContent<GuideConfigConfData>;
// The enclosing namespace has the same name as the class, which lets each table call its content
// type Content without a clash.
class GuideConfigConf : public ConfigTable<GuideConfigConf, Content> {};
}  // namespace GuideConfigConf

namespace GuideConfig1Conf {
struct GuideConfig1ConfData : GuideRecord {};
BOOST_DESCRIBE_STRUCT(GuideConfig1ConfData, (GuideRecord), ())
using Content = ListContent<GuideConfig1ConfData>;
class GuideConfig1Conf : public ConfigTable<GuideConfig1Conf, Content> {};
}  // namespace GuideConfig1Conf

namespace GuideConfig2Conf {
struct GuideConfig2ConfData : GuideRecord {};
BOOST_DESCRIBE_STRUCT(GuideConfig2ConfData, (GuideRecord), ())
using Content = ListContent<GuideConfig2ConfData>;
class GuideConfig2Conf : public ConfigTable<GuideConfig2Conf, Content> {};
}  // namespace GuideConfig2Conf

}  // namespace QXGAME::QXBoard
