/*
 * Checks that the config table classes read their own JSON files, keep the result and tell a
 * missing or bad file from an empty one. Write() puts a table's file where the configured
 * application folder makes GetData() look, and GetData() returns null until a read has succeeded.
 * ExpectReads() makes a full round trip: it fills a record, writes it as JSON, lets the table read
 * it and expects the same text back. Since a successful read is kept, a table's file must be in
 * place before it.
 */
#include <gmock/gmock.h>

#include "core/tables/BeatCoachTables.h"
#include "core/tables/FoodLevelTables.h"
#include "core/tables/FoodonClickTables.h"
#include "core/tables/GuestDemondTables.h"
#include "core/tables/GuideTables.h"
#include "core/tables/PoemTables.h"
#include "core/tables/StorageLevelTables.h"
#include "platform/scene/Application.h"
#include "support/Folders.h"
#include "support/Logs.h"

namespace {

using namespace QXGAME::QXBoard;

class ConfigTablesTest : public testing::Test {
protected:
    // Has to come before the first GetData(), which finds its files through this configuration.
    void SetUp() override { engine::Application::Configure({test::TempPath("app"), test::TempPath("data")}); }

    // Puts the records under the key mData, in a file named after the table, so that a class
    // reading another table's file is noticed.
    static void Write(const std::string& table, const std::string& data) {
        test::WriteText(test::TempPath("app/GameRes/Configs/" + table + ".json.txt"),
                        "{\"mData\":" + data + "}");
    }

    // Whether a table's records form a JSON array or an object with integers as keys.
    enum Shape { kList, kKeyed };

    /// Gives the table a file with one record, whose fields all differ from their defaults, and reads it.
    template <class Table, class Record>
    static void ExpectReads(const std::string& name, Shape shape, std::size_t fieldCount) {
        Record record;
        // Changing each field matters because a field that the reading skipped would come back
        // with its default and make the texts differ.
        engine::json_detail::ForEachField<Record>([&](auto field) { Change(record.*field.pointer); });
        const engine::Json row = engine::ToJson(record);
        // The key 5 is written as text, read as an integer and must come out as the same text
        // again.
        const std::string data =
            (shape == kList ? "[" : "{\"5\":") + engine::WriteJson(row) + (shape == kList ? "]" : "}");
        Write(name, data);

        // The row is made from the record type itself, so the comparison below cannot notice a
        // field which that type lacks; this count can.
        EXPECT_EQ(row.as_object().size(), fieldCount) << name;
        ASSERT_NE(Table::GetData(), nullptr) << name;
        EXPECT_EQ(engine::WriteJson(engine::ToJson(*Table::GetData())), data) << name;
    }

    template <class T>
    static void Change(T& field) {
        // 1.5 is exact in binary floating point, so it survives the round trip, and it becomes 1
        // in an integer and true in a flag. Other fields are optional containers, which get one
        // zero element so that they are neither null nor empty.
        if constexpr (std::is_arithmetic_v<T>)
            field = T(1.5);
        else
            field.emplace().resize(1);
    }
};

// A table's namespace, class and file share one name, and its record type adds Data. So
// GuideConfigConf stands for GuideConfigConf::GuideConfigConf,
// GuideConfigConf::GuideConfigConfData and the file name "GuideConfigConf".
#define EXPECT_READS(Table, ...) ExpectReads<Table::Table, Table::Table##Data>(#Table, __VA_ARGS__)

TEST_F(ConfigTablesTest, EveryTableReadsAllItsFieldsFromItsOwnFile) {
    EXPECT_READS(BeatCoachConfig1Conf, kKeyed, 18);
    EXPECT_READS(BeatCoachConfig2Conf, kKeyed, 9);
    EXPECT_READS(BeatCoachConfig3Conf, kKeyed, 3);
    EXPECT_READS(BeatCoachConfig4Conf, kKeyed, 3);
    EXPECT_READS(BeatCoachConfigConf, kKeyed, 11);
    EXPECT_READS(FoodLevelConfig1Conf, kList, 18);
    EXPECT_READS(FoodLevelConfig2Conf, kList, 18);
    EXPECT_READS(FoodLevelConfigConf, kList, 18);
    EXPECT_READS(FoodonClickConfig1Conf, kList, 17);
    EXPECT_READS(FoodonClickConfig2Conf, kList, 17);
    EXPECT_READS(FoodonClickConfigConf, kList, 17);
    EXPECT_READS(GuestDemondConfig1Conf, kList, 5);
    EXPECT_READS(GuestDemondConfig2Conf, kList, 5);
    EXPECT_READS(GuestDemondConfigConf, kList, 5);
    EXPECT_READS(GuideConfig1Conf, kList, 6);
    EXPECT_READS(GuideConfig2Conf, kList, 6);
    EXPECT_READS(GuideConfigConf, kList, 6);
    EXPECT_READS(PoemConfig1Conf, kKeyed, 4);
    EXPECT_READS(PoemConfig2Conf, kKeyed, 4);
    EXPECT_READS(PoemConfig3Conf, kKeyed, 13);
    EXPECT_READS(PoemConfig4Conf, kKeyed, 5);
    EXPECT_READS(PoemConfig5Conf, kKeyed, 4);
    EXPECT_READS(PoemConfig6Conf, kKeyed, 3);
    EXPECT_READS(PoemConfig7Conf, kKeyed, 2);
    // The shape belongs to the single table, not to its family: the Poem tables are keyed except
    // for 8 and 9.
    EXPECT_READS(PoemConfig8Conf, kList, 5);
    EXPECT_READS(PoemConfig9Conf, kList, 3);
    EXPECT_READS(PoemConfigConf, kKeyed, 11);
    EXPECT_READS(StorageLevelConfig1Conf, kKeyed, 4);
    EXPECT_READS(StorageLevelConfig2Conf, kList, 9);
    EXPECT_READS(StorageLevelConfig3Conf, kKeyed, 4);
    EXPECT_READS(StorageLevelConfigConf, kList, 11);
}

TEST_F(ConfigTablesTest, TriesAgainUntilAReadSucceedsAndThenKeepsIt) {
    using Table = PoemConfig5Conf::PoemConfig5Conf;
    // Null here needs a table that holds no data from an earlier successful read.
    EXPECT_EQ(Table::GetData(), nullptr);
    // One key that is not an integer fails the whole table, valid record included. The failure is
    // not kept, so a later call reads the file again.
    Write("PoemConfig5Conf", R"({"1": {}, "two": {}})");
    EXPECT_EQ(Table::GetData(), nullptr);
    EXPECT_EQ(test::TakeErrors("two"), 1);

    // The unknown field Other is passed over and an empty record is allowed. Finding 7 before -2
    // shows that the order of the file is kept, not sorted.
    Write("PoemConfig5Conf", R"({"7": {"ID": 7, "PoemTittle": "静夜思", "Other": 1}, "-2": {}})");
    const auto* poems = Table::GetData();
    ASSERT_NE(poems, nullptr);
    EXPECT_THAT(*poems, testing::ElementsAre(testing::Key(7), testing::Key(-2)));
    EXPECT_EQ(poems->at(7).PoemTittle, "静夜思");
    EXPECT_EQ(poems->at(7).PoemText, std::nullopt);

    // The file now has no records, so the same pointer and a size of 2 show that it was not read
    // again.
    Write("PoemConfig5Conf", "{}");
    EXPECT_EQ(Table::GetData(), poems);
    EXPECT_EQ(poems->size(), 2u);
}

TEST_F(ConfigTablesTest, TablesOfOneShapeHaveTheirOwnFilesAndTypes) {
    const std::string rows = R"([{"CookTime": 1.5, "ClickID": [3, 4]}])";
    Write("FoodonClickConfigConf", rows);
    Write("FoodonClickConfig1Conf", rows);
    Write("GuideConfig2Conf", "[]");

    const auto* ingredients = FoodonClickConfigConf::FoodonClickConfigConf::GetData();
    ASSERT_NE(ingredients, nullptr);
    EXPECT_EQ(ingredients->at(0).CookTime, 1.5f);
    EXPECT_EQ(ingredients->at(0).ClickID, (std::vector{3, 4}));
    // This table's CookTime does not accept 1.5, so rows that suit one table fail for its
    // neighbour.
    EXPECT_EQ(FoodonClickConfig1Conf::FoodonClickConfig1Conf::GetData(), nullptr);
    EXPECT_EQ(test::TakeErrors("CookTime"), 1);
    // An empty list is a successful read, unlike the file that does not exist in the next check.
    EXPECT_THAT(GuideConfig2Conf::GuideConfig2Conf::GetData(), testing::Pointee(testing::IsEmpty()));
    EXPECT_EQ(GuideConfig1Conf::GuideConfig1Conf::GetData(), nullptr);
}

}  // namespace
