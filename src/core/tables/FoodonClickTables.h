/*
 * Declares three ingredient tables whose records share one set of fields. The template holds the
 * fields, and each namespace derives its own record type from it, wraps that in ListContent and
 * hands it to ConfigTable. Boost.Describe lists the fields, so generic code can walk them by name.
 */
#pragma once

#include "core/tables/ConfigTable.h"

// The ingredients of the cooking games.

namespace QXGAME::QXBoard {

// Seconds types CookTime alone: float in the first table, a 32-bit integer in the other two, so a
// cook time of 2.5 fits only the first. OutAllTime stays an integer in all three.
template <class Seconds>
struct IngredientRecord {
    std::int32_t IID = 0;
    ConfigText IngredientName;
    ConfigText IngredientIconPath;
    ConfigText IngredientClickIconPath;
    ConfigText AnimaClip;
    ConfigText AudioClip;
    bool IsClick = false;
    ConfigList<std::int32_t> ClickID;
    bool BaseIngredient = false;
    std::int32_t BothID = 0;
    bool IsDeli = false;
    bool IsSkillet = false;
    bool IsDrink = false;
    bool IsAddable = false;
    Seconds CookTime = 0;
    bool IsTimeOut = false;
    std::int32_t OutAllTime = 0;

    // This form goes inside the class because it has to work for a template. Its lists are bases,
    // public, protected and private members; a field left out still compiles but is invisible to
    // reflection.
    BOOST_DESCRIBE_CLASS(IngredientRecord, (),
                         (IID, IngredientName, IngredientIconPath, IngredientClickIconPath, AnimaClip,
                          AudioClip, IsClick, ClickID, BaseIngredient, BothID, IsDeli, IsSkillet, IsDrink,
                          IsAddable, CookTime, IsTimeOut, OutAllTime),
                         (), ())
};

namespace FoodonClickConfigConf {
struct FoodonClickConfigConfData : IngredientRecord<float> {};
// The own member list is empty because the fields belong to the base, so they show up only when
// inherited members are asked for.
BOOST_DESCRIBE_STRUCT(FoodonClickConfigConfData, (IngredientRecord<float>), ())
using Content = ListContent<FoodonClickConfigConfData>;
class FoodonClickConfigConf : public ConfigTable<FoodonClickConfigConf, Content> {};
}  // namespace FoodonClickConfigConf

namespace FoodonClickConfig1Conf {
struct FoodonClickConfig1ConfData : IngredientRecord<std::int32_t> {};
BOOST_DESCRIBE_STRUCT(FoodonClickConfig1ConfData, (IngredientRecord<std::int32_t>), ())
using Content = ListContent<FoodonClickConfig1ConfData>;
class FoodonClickConfig1Conf : public ConfigTable<FoodonClickConfig1Conf, Content> {};
}  // namespace FoodonClickConfig1Conf

namespace FoodonClickConfig2Conf {
struct FoodonClickConfig2ConfData : IngredientRecord<std::int32_t> {};
BOOST_DESCRIBE_STRUCT(FoodonClickConfig2ConfData, (IngredientRecord<std::int32_t>), ())
using Content = ListContent<FoodonClickConfig2ConfData>;
class FoodonClickConfig2Conf : public ConfigTable<FoodonClickConfig2Conf, Content> {};
}  // namespace FoodonClickConfig2Conf

}  // namespace QXGAME::QXBoard
