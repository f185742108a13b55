// How the transcript words what it tells: the names it reads from the localisation table and
// counts whose noun agrees.
#include "app/wording.h"

#include <gtest/gtest.h>

#include "app/screen_looks.h"
#include "support/engine_fixture.h"

namespace {

using Wording = testing_support::EngineTest;

// Each row pairs a phrase built while the table is initialised with the text a player should read,
// so the lookups run inside the test body, after the fixture's set-up. The last row shows that the
// flag adds "'s copy" to the looked-up name.
TEST_F(Wording, NamesAreTheOnesTheScreensShow) {
    const struct {
        std::string said, expected;
    } rows[] = {
        {app::RoleName(DataStruct::RoleType::RIFLEMAN), "Rifleman"},
        {app::RoleName(DataStruct::RoleType::SGMAN), "Shotgunner"},
        {app::RoleName(DataStruct::RoleType::DOGROBBER), "Signalman"},
        {app::ChestName(1001), "Common Chest"},
        {app::ChestName(1004), "Epic Chest"},
        // An upgraded chest shows the name of the chest it upgrades.
        {app::ChestName(2004), "Epic Chest"},
        {app::BossName(101), "Butcher"},
        {app::BossName(124, true), "Brood Gunner's copy"},
    };
    for (const auto& row : rows) EXPECT_EQ(row.said, row.expected);
}

// The singular goes with 1 and -1 alike, while 0 takes the plural. An irregular plural has to be
// handed in, as "bosses" is. In ItemText the third argument picks the chest for kind 5 (1003 gives
// "Rare Chest"), and the other kinds pass 0. PropText numbers its props differently: its 2 and 4
// read like item kinds 4 and 7.
TEST_F(Wording, CountsAgreeWithTheirNouns) {
    const struct {
        std::string said, expected;
    } rows[] = {
        {app::Counted(1, "fragment"), "1 fragment"},
        {app::Counted(0, "fragment"), "0 fragments"},
        {app::Counted(2, "boss", "bosses"), "2 bosses"},
        {app::Counted(-1, "diamond"), "-1 diamond"},
        {app::ItemText(1, 1, 0), "1 diamond"},
        {app::ItemText(2, 1, 0), "1 gold"},
        {app::ItemText(3, 5, 0), "5 bombs"},
        {app::ItemText(4, 1, 0), "1 slow-down"},
        {app::ItemText(5, 1, 1003), "1 Rare Chest"},
        {app::ItemText(5, 2, 1002), "2 Fine Chests"},
        {app::ItemText(6, 3, 0), "3 time accelerations"},
        {app::ItemText(7, 2, 0), "2 signal guns"},
        {app::PropText(2, 1), "1 slow-down"},
        {app::PropText(4, 3), "3 signal guns"},
        {app::RewardsText(
             {{DataStruct::RewardType::DIAMOND, 1}, {DataStruct::RewardType::CHEST, 2}}),
         "1 diamond, 2 chests"},
    };
    for (const auto& row : rows) EXPECT_EQ(row.said, row.expected);
}

}  // namespace
