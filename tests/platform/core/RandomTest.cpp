/*
 * Tests the two random sources through Between: FixedRandom hands out its given numbers fitted
 * into the asked range and then counts on, and ClockSeededRandom stays within range across a
 * reseed.
 */
#include "platform/core/Random.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace kelto {
namespace {

TEST(RandomTest, FixedGeneratorGivesItsNumbersInTheRangeAskedThenCountsOn) {
    FixedRandom random({5, -1, 0});
    EXPECT_EQ(random.Between(1, 10), 5);
    // The out-of-range -1 must still land inside 1..3; once the list runs out, the draws go on 0,
    // 1, 2.
    EXPECT_EQ(random.Between(1, 3), 2) << "-1 brought into 1..3";
    EXPECT_EQ(random.Between(0, 6), 0);
    EXPECT_EQ(random.Between(0, 6), 1);
    EXPECT_EQ(random.Between(0, 6), 2);
}

TEST(RandomTest, FixedGeneratorWithoutNumbersReachesEveryNumberOfARange) {
    FixedRandom random;
    std::set<int> seen;
    // Seven draws over seven values must hit each value once.
    for (int draw = 0; draw < 7; ++draw)
        seen.insert(random.Between(3, 9));
    EXPECT_EQ(seen, (std::set<int>{3, 4, 5, 6, 7, 8, 9}));
}

TEST(RandomTest, ClockSeededGeneratorStaysInItsRange) {
    ClockSeededRandom random;
    for (int draw = 0; draw < 200; ++draw) {
        const int number = random.Between(1, 7);
        EXPECT_GE(number, 1);
        EXPECT_LE(number, 7);
        if (draw == 100)
            random.Reseed();
    }
    // A range of one value can only give that value.
    EXPECT_EQ(random.Between(4, 4), 4);
}

} // namespace
} // namespace kelto
