/*
 * Declares five configuration tables, each in a namespace of its own so that the alias Content can
 * be repeated. In each, a plain struct holds one record, the Boost.Describe macro lists its
 * fields, and an empty class derived from ConfigTable supplies GetData. The first successful
 * GetData call reads the file, and later calls return the same map from integer keys to records.
 * Callers have to allow for a null result.
 */
#pragma once

#include "core/tables/ConfigTable.h"

// The levels, songs and scoring of the rhythm game.

namespace QXGAME::QXBoard {

namespace BeatCoachConfigConf {
// Numbers have no absent state and start at zero, while an optional list can be absent, which
// differs from present but empty.
struct BeatCoachConfigConfData {
    std::int32_t Id = 0;
    float Excellent = 0;
    float Perfect = 0;
    float Good = 0;
    float BeatBegin = 0;
    std::int32_t Excellent2Score = 0;
    std::int32_t Perfect2Score = 0;
    std::int32_t Good2Score = 0;
    ConfigList<std::int32_t> Combos;
    float ChooseTime = 0;
    float WaitTime = 0;
};
// A field added to the struct has to be added here too, or code that walks the description will
// not see it. The empty parentheses say that there are no base classes.
BOOST_DESCRIBE_STRUCT(BeatCoachConfigConfData, (),
                      (Id, Excellent, Perfect, Good, BeatBegin, Excellent2Score, Perfect2Score, Good2Score,
                       Combos, ChooseTime, WaitTime))
using Content = KeyedContent<BeatCoachConfigConfData>;
// The class name is also the file name, here BeatCoachConfigConf.json.txt, so renaming the class
// changes which file is read.
class BeatCoachConfigConf : public ConfigTable<BeatCoachConfigConf, Content> {};
}  // namespace BeatCoachConfigConf

namespace BeatCoachConfig1Conf {
struct BeatCoachConfig1ConfData {
    std::int32_t Id = 0;
    ConfigText Name;
    ConfigList<std::int32_t> Score2Star;
    ConfigText BgPath;
    ConfigList<std::int32_t> AudioClips;
    std::int32_t Limit2Reward = 0;
    std::int32_t MapCount = 0;
    std::int32_t PassGold = 0;
    ConfigList<std::int32_t> GetGold;
    std::int32_t PlayMode = 0;
    // These two lists hold integers despite their names, as AudioClips does, whereas BgPath is a
    // text.
    ConfigList<std::int32_t> IconPaths;
    ConfigList<std::int32_t> PreIconPaths;
    std::int32_t Frequency = 0;
    std::int32_t GlobalMode = 0;
    ConfigList<float> Speeds;
    ConfigList<float> Foreshows;
    // Texts, where the lists above hold integers or floats.
    ConfigList<std::string> NextLevels;
    float LastTime = 0;
};
BOOST_DESCRIBE_STRUCT(BeatCoachConfig1ConfData, (),
                      (Id, Name, Score2Star, BgPath, AudioClips, Limit2Reward, MapCount, PassGold, GetGold,
                       PlayMode, IconPaths, PreIconPaths, Frequency, GlobalMode, Speeds, Foreshows,
                       NextLevels, LastTime))
using Content = KeyedContent<BeatCoachConfig1ConfData>;
class BeatCoachConfig1Conf : public ConfigTable<BeatCoachConfig1Conf, Content> {};
}  // namespace BeatCoachConfig1Conf

namespace BeatCoachConfig2Conf {
struct BeatCoachConfig2ConfData {
    std::int32_t Id = 0;
    ConfigText Name;
    // Each of the four lists can be absent on its own, and nothing here ties their lengths
    // together, so check each one before indexing it by another's position.
    ConfigList<std::int32_t> Beats;
    ConfigList<std::string> PosArray;
    ConfigList<float> Booms;
    ConfigList<float> Damages;
    ConfigText SrcPath;
    float TimeOffset = 0;
    std::int32_t MI_icon_ID = 0;
};
BOOST_DESCRIBE_STRUCT(BeatCoachConfig2ConfData, (),
                      (Id, Name, Beats, PosArray, Booms, Damages, SrcPath, TimeOffset, MI_icon_ID))
using Content = KeyedContent<BeatCoachConfig2ConfData>;
class BeatCoachConfig2Conf : public ConfigTable<BeatCoachConfig2Conf, Content> {};
}  // namespace BeatCoachConfig2Conf

namespace BeatCoachConfig3Conf {
struct BeatCoachConfig3ConfData {
    std::int32_t Id = 0;
    ConfigText Name;
    ConfigText SrcPath;
};
BOOST_DESCRIBE_STRUCT(BeatCoachConfig3ConfData, (), (Id, Name, SrcPath))
using Content = KeyedContent<BeatCoachConfig3ConfData>;
class BeatCoachConfig3Conf : public ConfigTable<BeatCoachConfig3Conf, Content> {};
}  // namespace BeatCoachConfig3Conf

namespace BeatCoachConfig4Conf {
struct BeatCoachConfig4ConfData {
    std::int32_t Id = 0;
    // Test for presence before iterating; a record without the list is not the same as one with an
    // empty list.
    ConfigList<std::int32_t> Levels;
    ConfigText Label;
};
BOOST_DESCRIBE_STRUCT(BeatCoachConfig4ConfData, (), (Id, Levels, Label))
using Content = KeyedContent<BeatCoachConfig4ConfData>;
// Passing itself as the first template argument gives the table its own stored content, apart from
// the other tables'.
class BeatCoachConfig4Conf : public ConfigTable<BeatCoachConfig4Conf, Content> {};
}  // namespace BeatCoachConfig4Conf

}  // namespace QXGAME::QXBoard
