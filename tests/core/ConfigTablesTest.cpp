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
    void SetUp() override { engine::Application::Configure({test::TempPath("app"), test::TempPath("data")}); }

    static void Write(const std::string& table, const std::string& data) {
        test::WriteText(test::TempPath("app/GameRes/Configs/" + table + ".json.txt"),
                        "{\"mData\":" + data + "}");
    }
};

TEST_F(ConfigTablesTest, TriesAgainUntilAReadSucceedsAndThenKeepsIt) {
    using Table = PoemConfig5Conf::PoemConfig5Conf;
    EXPECT_EQ(Table::GetData(), nullptr);
    Write("PoemConfig5Conf", R"({"1": {}, "two": {}})");
    EXPECT_EQ(Table::GetData(), nullptr);
    EXPECT_EQ(test::TakeErrors("two"), 1);

    Write("PoemConfig5Conf", R"({"7": {"ID": 7, "PoemTittle": "静夜思", "Other": 1}, "-2": {}})");
    const auto* poems = Table::GetData();
    ASSERT_NE(poems, nullptr);
    EXPECT_THAT(*poems, testing::ElementsAre(testing::Key(7), testing::Key(-2)));
    EXPECT_EQ(poems->at(7).PoemTittle, "静夜思");
    EXPECT_EQ(poems->at(7).PoemText, std::nullopt);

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
    EXPECT_EQ(FoodonClickConfig1Conf::FoodonClickConfig1Conf::GetData(), nullptr);
    EXPECT_EQ(test::TakeErrors("CookTime"), 1);
    EXPECT_THAT(GuideConfig2Conf::GuideConfig2Conf::GetData(), testing::Pointee(testing::IsEmpty()));
    EXPECT_EQ(GuideConfig1Conf::GuideConfig1Conf::GetData(), nullptr);
}

}  // namespace
