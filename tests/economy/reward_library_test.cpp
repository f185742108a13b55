// The built-in sign-in reward table and its gold growth with the account level.
#include "economy/reward_library.h"

#include <gtest/gtest.h>

#include "reward_shop_tables.h"

namespace {

using namespace reward_test;

// The instance exists only once a world has launched, so each test calls Launch before this.
RewardLibrary& Library() {
    return *RewardLibrary::_instence;
}

TEST(RewardLibrary, TheTableByLevelAndItemType) {
    DataWorld w(RewardTables());
    w.Launch();
    struct Case {
        int level, item, type;
        int64_t number;
    };
    // For item 5 the number is a chest id, level plus 1001, so level 2 gives 1003. The last line
    // asks outside the table, with level 0 or 4 or item 0 or 8, and gets type 0 and number 0. Item
    // 2 at levels 1 to 3 is left to the next test.
    const Case cases[] = {
        {1, 1, 1, 8},    {2, 1, 1, 15},   {3, 1, 1, 30},   {1, 3, 3, 1}, {3, 4, 4, 3},
        {1, 5, 5, 1002}, {2, 5, 5, 1003}, {3, 5, 5, 1004}, {2, 6, 6, 1}, {3, 7, 7, 2},
        {4, 1, 0, 0},    {0, 2, 0, 0},    {1, 8, 0, 0},    {2, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.level) + "/" + std::to_string(c.item));
        RewardDataStruct r = Library().GetRewardData(c.level, c.item);
        EXPECT_EQ(r.type, c.type);
        EXPECT_EQ(r.number, c.number);
    }
    EXPECT_EQ(Library().GetRewardLevelTwo(5).number, 1003);
    EXPECT_EQ(Library().GetRewardLevelOne(1).number, 8);
    EXPECT_EQ(Library().GetRewardLevelThree(6).number, 2);
}

TEST(RewardLibrary, GoldGrowsWithTheAccountLevelInSinglePrecision) {
    DataWorld w(RewardTables());
    w.Launch();
    // The formula reads the level at each call, so the expectations below hold only after this
    // assignment.
    Profile()._save_data.Level = 1;
    EXPECT_EQ(Library().GoldForMula(1), 6641);
    EXPECT_EQ(Library().GoldForMula(2), 9297);
    EXPECT_EQ(Library().GoldForMula(3), 13282);
    // Item 2 takes its number from the formula, here for sign-in level 3.
    EXPECT_EQ(Library().GetRewardData(3, 2).number, 13282);
    EXPECT_EQ(Library().GetRewardData(3, 2).type, 2);
    Profile()._save_data.Level = 10;
    EXPECT_EQ(Library().GoldForMula(3), 170922);
    EXPECT_EQ(Library().GoldForMula(4), 0);
}

}  // namespace
