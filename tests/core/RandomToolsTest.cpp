/*
 * Tests the random helpers by their possible outcomes instead of by exact draws. OUTCOMES repeats
 * an expression a thousand times and collects the distinct results, which are compared with the
 * full set expected. All draws come from one shared generator, which the fixture replaces before
 * each test.
 */
#include <algorithm>
#include <array>
#include <set>

#include <gmock/gmock.h>

#include "core/random/RandomTools.h"

namespace {

using namespace QXGAME::QXBoard;
using testing::ElementsAre;
using testing::UnorderedElementsAre;
using Ints = std::vector<int>;

class RandomToolsTest : public testing::Test {
    // Starting from the same number each time keeps the draws of a test independent of the tests
    // that ran before it.
    void SetUp() override { RandomTools::random = std::make_shared<Random>(1); }
};

/// Every value that turns up in a thousand draws.
#define OUTCOMES(draw)                     \
    [&] {                                  \
        std::set<decltype(draw)> outcomes; \
        for (int i = 0; i < 1000; ++i)     \
            outcomes.insert(draw);         \
        return outcomes;                   \
    }()

TEST_F(RandomToolsTest, RangesLeaveOutTheirUpperBound) {
    EXPECT_THAT(OUTCOMES(RandomTools::RandomNumber(-1, 2)), ElementsAre(-1, 0, 1));
    EXPECT_THAT(OUTCOMES(RandomTools::NextLong(INT64_MAX - 2, INT64_MAX)),
                ElementsAre(INT64_MAX - 2, INT64_MAX - 1));
    // The width of this range does not fit in a signed 64-bit integer. Seeing both signs shows
    // that the draw covers both halves.
    EXPECT_THAT(OUTCOMES(RandomTools::NextLong(INT64_MIN, INT64_MAX) < 0), ElementsAre(false, true));
    EXPECT_THAT(OUTCOMES(RandomTools::RandUInt64() >> 63), ElementsAre(0, 1));
    EXPECT_THAT(OUTCOMES(RandomTools::RandUInt32() >> 30), ElementsAre(0, 1));
    EXPECT_THAT(OUTCOMES(int(RandomTools::RandFloat01() * 2)), ElementsAre(0, 1));
    // Equal bounds give that bound, although the upper one is otherwise left out.
    EXPECT_EQ(RandomTools::RandomNumber(5, 5), 5);
    EXPECT_THROW(RandomTools::RandomNumber(5, 4), engine::RangeError);
    EXPECT_THROW(RandomTools::NextLong(4, 3), engine::ArgumentError);
    EXPECT_THROW(RandomTools::RandomArray_Len2(Ints{1}), engine::RangeError);
}

TEST_F(RandomToolsTest, DrawsDistinctValuesOrRefuses) {
    // All three values of the range are asked for, so each must come exactly once; a fourth is
    // refused below.
    EXPECT_THAT(RandomTools::GetRandoms(3, 0, 3), UnorderedElementsAre(0, 1, 2));
    EXPECT_THAT(RandomTools::GetRandoms(1, 7, 7), ElementsAre(7));
    EXPECT_EQ(RandomTools::GetRandoms(5, INT32_MIN, INT32_MAX).size(), 5u);
    EXPECT_THROW(RandomTools::GetRandoms(4, 0, 3), engine::ArgumentError);
    EXPECT_THROW(RandomTools::GetRandoms(-1, 0, 3), engine::ArgumentError);
    // The range holds just as many values as are asked for, yet a request of this size is refused.
    EXPECT_THROW(RandomTools::GetRandoms(INT32_MAX, 0, INT32_MAX), engine::ArgumentError);
}

TEST_F(RandomToolsTest, PicksByWeightWithoutOverflow) {
    // A weight of zero is never picked, which leaves the indexes 1 and 3.
    EXPECT_THAT(OUTCOMES(RandomTools::RandomByWeight(Ints{0, 1, 0, 1})), ElementsAre(1, 3));
    // The three weights add up to more than an int holds, and those on the next line to more than
    // 64 signed bits hold.
    EXPECT_THAT(OUTCOMES(RandomTools::RandomByWeight(Ints(3, INT32_MAX))), ElementsAre(0, 1, 2));
    EXPECT_THAT(OUTCOMES(RandomTools::RandomByWeight(std::vector(3, INT64_MAX))), ElementsAre(0, 1, 2));
    // A lone zero weight gives -1 for an array but 0 for a vector.
    EXPECT_EQ(RandomTools::RandomByWeight(std::array{0}), -1);
    EXPECT_EQ(RandomTools::RandomByWeight(Ints{0}), 0);
    EXPECT_EQ(RandomTools::RandomByWeight(Ints{}), -1);
    EXPECT_THROW(RandomTools::RandomByWeight(Ints{1, -2}), engine::RangeError);

    int misses = 0;
    for (int i = 0; i < 10000; ++i)
        misses += RandomTools::RandomByWeight(Ints{1, 1}, 10) == -1;
    // The weights cover 2 of a total of 10, so 8 draws in 10 miss. The standard deviation over
    // 10,000 draws is 40, which makes the tolerance five of them.
    EXPECT_NEAR(misses, 8000, 200);
}

TEST_F(RandomToolsTest, PicksFromAndShufflesLists) {
    const auto neighbours = [](int count) {
        Ints picked{9};
        EXPECT_TRUE(RandomTools::GetRandListByCount(Ints{1, 2, 3, 4}, picked, count));
        return picked;
    };
    // The picks are consecutive and wrap round the end, as in 3, 4, 1. A run starting at the last
    // element does not occur. The 9 put in beforehand is gone, so the target list is cleared
    // first.
    EXPECT_THAT(OUTCOMES(neighbours(3)), ElementsAre(Ints{1, 2, 3}, Ints{2, 3, 4}, Ints{3, 4, 1}));
    EXPECT_EQ(neighbours(4), (Ints{1, 2, 3, 4}));
    EXPECT_EQ(neighbours(0), Ints{});

    const auto shuffled = [](Ints list) {
        RandomTools::BreakRank(list);
        return list;
    };
    // Three elements have six orders, and each must turn up.
    EXPECT_EQ(OUTCOMES(shuffled({1, 2, 3})).size(), 6u);
    EXPECT_THAT(OUTCOMES(RandomTools::RandomArray(Ints{4, 5})), ElementsAre(4, 5));
    EXPECT_THROW(RandomTools::RandomArray(Ints{}), engine::RangeError);
}

}  // namespace
