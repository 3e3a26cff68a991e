/*
 * Declares the ten tables of the quiz, each with a record struct, its Boost.Describe field list, a
 * content type and a ConfigTable class. Records that have an ID field go into KeyedContent, while
 * the last two, which have none, go into ListContent. The tables refer to each other only through
 * plain integers, so no type ties a level, question, option or poem together.
 */
#pragma once

#include "core/tables/ConfigTable.h"

// The levels, questions and poems of the poem quiz.

namespace QXGAME::QXBoard {

namespace PoemConfigConf {
// Numbers start at 0, so a default-constructed record has no questions, no time and no HP until it
// is filled.
struct PoemConfigConfData {
    std::int32_t ID = 0;
    // The elements are std::string here, unlike the single texts in these records, which are
    // ConfigText.
    ConfigList<std::string> QuestionDistributions;
    std::int32_t DifficultyLevel = 0;
    std::int32_t QuestionCount = 0;
    std::int32_t GameTime = 0;
    std::int32_t HP = 0;
    // The three star numbers are independent fields; the struct imposes no order on them.
    std::int32_t OneStarNum = 0;
    std::int32_t TwoStarNum = 0;
    std::int32_t ThreeStarNum = 0;
    std::int32_t PassGold = 0;
    // A list, whereas PassGold beside it is a single number.
    ConfigList<std::int32_t> GetGold;
};
// The empty first list says that the struct has no described bases. The second must name each
// field that reflection is to see.
BOOST_DESCRIBE_STRUCT(PoemConfigConfData, (),
                      (ID, QuestionDistributions, DifficultyLevel, QuestionCount, GameTime, HP, OneStarNum,
                       TwoStarNum, ThreeStarNum, PassGold, GetGold))
using Content = KeyedContent<PoemConfigConfData>;
class PoemConfigConf : public ConfigTable<PoemConfigConf, Content> {};
}  // namespace PoemConfigConf

namespace PoemConfig1Conf {
struct PoemConfig1ConfData {
    std::int32_t ID = 0;
    // Both bounds are stored as given. Whether EndLevel itself belongs to the range is up to the
    // code that reads it, not to this type.
    std::int32_t StartLevel = 0;
    std::int32_t EndLevel = 0;
    ConfigText Label;
};
BOOST_DESCRIBE_STRUCT(PoemConfig1ConfData, (), (ID, StartLevel, EndLevel, Label))
using Content = KeyedContent<PoemConfig1ConfData>;
class PoemConfig1Conf : public ConfigTable<PoemConfig1Conf, Content> {};
}  // namespace PoemConfig1Conf

namespace PoemConfig2Conf {
struct PoemConfig2ConfData {
    std::int32_t ID = 0;
    // PoemConfig3ConfData has a QuestionType too. Both are bare integers, so a new value compiles
    // in one table without the other.
    std::int32_t QuestionType = 0;
    ConfigText QuestionTittle;
    ConfigText DescriptionText;
};
// QuestionTittle is the name that reflection reports, so its spelling is part of the record's
// description.
BOOST_DESCRIBE_STRUCT(PoemConfig2ConfData, (), (ID, QuestionType, QuestionTittle, DescriptionText))
using Content = KeyedContent<PoemConfig2ConfData>;
class PoemConfig2Conf : public ConfigTable<PoemConfig2Conf, Content> {};
}  // namespace PoemConfig2Conf

namespace PoemConfig3Conf {
// The widest record of the quiz: it holds lists of integers for texts, levels and options, and
// single integers for the types.
struct PoemConfig3ConfData {
    std::int32_t ID = 0;
    std::int32_t QuestionType = 0;
    ConfigList<std::int32_t> QuestionTextID;
    ConfigList<std::int32_t> EasyLevel;
    ConfigList<std::int32_t> DifficultLevel;
    std::int32_t RandomOptionType = 0;
    // Being lists, this and BanOption can hold no, one or several entries, so a reader must cope
    // with an empty one.
    ConfigList<std::int32_t> CorrectOption;
    ConfigList<std::int32_t> BanOption;
    std::int32_t OptionType = 0;
    // Both flags are off in a default-constructed record.
    bool ReadUseability = false;
    bool VoiceUseability = false;
    std::int32_t MultipleChoiceType = 0;
    ConfigText QuestionBankRemarks;
};
BOOST_DESCRIBE_STRUCT(PoemConfig3ConfData, (),
                      (ID, QuestionType, QuestionTextID, EasyLevel, DifficultLevel, RandomOptionType,
                       CorrectOption, BanOption, OptionType, ReadUseability, VoiceUseability,
                       MultipleChoiceType, QuestionBankRemarks))
using Content = KeyedContent<PoemConfig3ConfData>;
class PoemConfig3Conf : public ConfigTable<PoemConfig3Conf, Content> {};
}  // namespace PoemConfig3Conf

namespace PoemConfig4Conf {
struct PoemConfig4ConfData {
    std::int32_t ID = 0;
    // The same plain integer type as OptionType in PoemConfig3ConfData, with nothing in the types
    // to link the two.
    std::int32_t OptionType = 0;
    ConfigText OptionContent;
    std::int32_t Correlation = 0;
    ConfigText OptionBankRemarks;
};
BOOST_DESCRIBE_STRUCT(PoemConfig4ConfData, (),
                      (ID, OptionType, OptionContent, Correlation, OptionBankRemarks))
using Content = KeyedContent<PoemConfig4ConfData>;
class PoemConfig4Conf : public ConfigTable<PoemConfig4Conf, Content> {};
}  // namespace PoemConfig4Conf

namespace PoemConfig5Conf {
struct PoemConfig5ConfData {
    std::int32_t ID = 0;
    ConfigText PoemTittle;
    ConfigText PoemAuthor;
    ConfigText PoemText;
};
// As with the other records, a field added to the struct stays hidden from reflection until it is
// named here.
BOOST_DESCRIBE_STRUCT(PoemConfig5ConfData, (), (ID, PoemTittle, PoemAuthor, PoemText))
using Content = KeyedContent<PoemConfig5ConfData>;
class PoemConfig5Conf : public ConfigTable<PoemConfig5Conf, Content> {};
}  // namespace PoemConfig5Conf

namespace PoemConfig6Conf {
struct PoemConfig6ConfData {
    std::int32_t ID = 0;
    ConfigText PhraseText;
    ConfigText PhraseMeaning;
};
BOOST_DESCRIBE_STRUCT(PoemConfig6ConfData, (), (ID, PhraseText, PhraseMeaning))
using Content = KeyedContent<PoemConfig6ConfData>;
class PoemConfig6Conf : public ConfigTable<PoemConfig6Conf, Content> {};
}  // namespace PoemConfig6Conf

namespace PoemConfig7Conf {
struct PoemConfig7ConfData {
    std::int32_t ID = 0;
    ConfigText RequirementText;
};
BOOST_DESCRIBE_STRUCT(PoemConfig7ConfData, (), (ID, RequirementText))
using Content = KeyedContent<PoemConfig7ConfData>;
class PoemConfig7Conf : public ConfigTable<PoemConfig7Conf, Content> {};
}  // namespace PoemConfig7Conf

namespace PoemConfig8Conf {
struct PoemConfig8ConfData {
    // There is no ID field here, only a level number and an IID. The fields are those of
    // GuideRecord without FoodsID, but the two structs are unrelated types, so a change to one
    // does not reach the other.
    std::int32_t LeavlID = 0;
    std::int32_t IID = 0;
    ConfigText GuideTip;
    ConfigText ButtonPath;
    std::int32_t PosY = 0;
};
BOOST_DESCRIBE_STRUCT(PoemConfig8ConfData, (), (LeavlID, IID, GuideTip, ButtonPath, PosY))
using Content = ListContent<PoemConfig8ConfData>;
// Uses ListContent, unlike the eight tables above it.
class PoemConfig8Conf : public ConfigTable<PoemConfig8Conf, Content> {};
}  // namespace PoemConfig8Conf

namespace PoemConfig9Conf {
struct PoemConfig9ConfData {
    std::int32_t LeavlID = 0;
    std::int32_t TopocID = 0;
    // Holds any number of integers for one pair of LeavlID and TopocID; it is empty by default.
    ConfigList<std::int32_t> PosIDArray;
};
BOOST_DESCRIBE_STRUCT(PoemConfig9ConfData, (), (LeavlID, TopocID, PosIDArray))
using Content = ListContent<PoemConfig9ConfData>;
class PoemConfig9Conf : public ConfigTable<PoemConfig9Conf, Content> {};
}  // namespace PoemConfig9Conf

}  // namespace QXGAME::QXBoard
