// The seven-day sign-in: a cycle drawn at the first start, the day of the cycle counted in
// calendar days, a new cycle after the seventh day, each day's reward granted once, and the
// shape of "SevenDaySigned.json".
#include "economy/seven_day_data_manager.h"

#include <gtest/gtest.h>

#include "data/player_data_manage.h"
#include "economy/chest_data_manage.h"
#include "support/data_world.h"

namespace {

using engine::DateTime;
using engine::json::Json;
using testing_support::DataWorld;
using testing_support::Table;
constexpr const char* kSave = "SevenDaySigned.json";

// Looks the instance up at each call, so a test can launch again and still reach the manager in
// service. It is dereferenced unchecked, so call it only after Launch.
SevenDayDataManager& SignIn() {
    return *SevenDayDataManager::_instence;
}
PlayerDataManage& Profile() {
    return *PlayerDataManage::_instance;
}

// One candidate per day, "level|type|weight", so every cycle draws the same rewards.
DataWorld::Tables SignTable(const std::vector<std::string>& items) {
    // Records get the IDs 1, 2, 3 and so on in the order of the arguments, which makes the
    // record's ID the day it stands for as long as every record yields a reward. A record may hold
    // several candidates parted by ";"; the weight that matters to these tests is the third number
    // inside "Items", while the record's own "Weight" is the same throughout.
    Json rows = Json::array();
    int id = 1;
    for (const auto& item : items)
        rows.push_back({{"ID", id++}, {"quality", 1}, {"Weight", 1}, {"Items", item}});
    return {{"Resources/Json/SignData.json", Table("SignData", rows)}};
}

// Days 1 to 7 and the full-attendance reward, one of each item type; the chests the reward
// library gives.
DataWorld::Tables EveryKind() {
    // The types as the payout test reads them back: 1 diamonds, 2 gold, 3 and 4 props 1 and 2, 5 a
    // chest, 6 and 7 props 3 and 4. The eighth entry is the full-attendance reward, level-3
    // diamonds. Changing a level or type here changes the totals expected there.
    auto tables =
        SignTable({"1|1|5", "1|2|5", "3|3|5", "2|4|5", "2|5|5", "3|6|5", "1|7|5", "3|1|5"});
    Json chests = Json::array();
    // The chest drawn on day 5 has level 2 and is expected as id 1003, the second of these, so the
    // ids have to stay in step with the levels.
    for (int id : {1002, 1003, 1004})
        chests.push_back({{"ID", id},
                          {"Rank", id - 1000},
                          {"Min_Number", 1},
                          {"Max_Number", 2},
                          {"RewardContent", "1|1"},
                          {"Time", 600},
                          {"UP_ID", id}});
    tables["Resources/Json/chestData.json"] = Table("chestData", chests);
    return tables;
}

// Writes of the save file, once what was saved is committed.
int Saves(const DataWorld& w) {
    // Committing comes first, because a write is counted by the log line of a finished save and a
    // pending one would be missed. The path is part of the text, so other save files don't count.
    // The restart test relies on the count starting over at Launch.
    DataWorld::CommitSaves();
    return DataWorld::CountLog("保存文件成功:" + w.SavePath(kSave).string());
}

// Monday 10 March 2025.
const DateTime kMonday = DateTime::FromParts(2025, 3, 10, 9, 0, 0);

TEST(SevenDayDataManager, AFirstRunStartsACycleToday) {
    DataWorld w(EveryKind(), kMonday);
    // The account level has to be on disk before Launch, since the gold amount of the cycle is
    // fixed while the manager starts.
    w.WriteSave("PlayerDataManage.json", Json{{"Level", 1}}.dump());
    w.Launch();
    // NowDay counts from 0, whereas GetReward and _signedList count days from 1: NowDay 0 goes
    // with reward day 1.
    EXPECT_EQ(SignIn().NowDay, 0);
    const auto& s = SignIn()._save_data;
    EXPECT_EQ(s._startDay, "2025/03/10 09:00:00");
    ASSERT_EQ(s._sevendayRewardList.size(), 8u);
    EXPECT_EQ(s._sevendayRewardList[1].type, 2);
    EXPECT_EQ(s.goldNumber, 6641);  // level-1 gold at account level 1
    // The keys are compared as a list, so their order counts too. It is not alphabetical
    // ("_sevendayRewardList" would sort before "_startDay"), so the check holds only while Json
    // keeps the order in which fields were written.
    Json saved = w.SaveJson(kSave);
    std::vector<std::string> keys;
    for (auto it = saved.begin(); it != saved.end(); ++it) keys.push_back(it.key());
    EXPECT_EQ(keys, (std::vector<std::string>{"_startDay", "_sevendayRewardList", "_signedList",
                                              "goldNumber", "signedTime"}));
    EXPECT_EQ(saved["_signedList"], (Json{{"1", false},
                                          {"2", false},
                                          {"3", false},
                                          {"4", false},
                                          {"5", false},
                                          {"6", false},
                                          {"7", false},
                                          {"8", false}}));
    EXPECT_EQ(saved["_sevendayRewardList"][0], (Json{{"level", 1}, {"type", 1}, {"weight", 5}}));
    EXPECT_EQ(saved["signedTime"], 0);
}

// Dates are compared, not elapsed hours. From Monday 09:00 to Tuesday 00:00:01 is only about 15
// hours, yet it is day 1; next Monday at 00:30 is less than seven full days on, yet seven dates
// later, so a new cycle begins. A clock set back gives a negative day and leaves the cycle alone.
TEST(SevenDayDataManager, TheDayOfTheCycleCountsCalendarDays) {
    struct Case {
        DateTime at;
        int nowDay;
        bool newCycle;
    };
    const Case cases[] = {
        {DateTime::FromParts(2025, 3, 10, 23, 59, 59), 0, false},
        {DateTime::FromParts(2025, 3, 11, 0, 0, 1), 1, false},
        {DateTime::FromParts(2025, 3, 16, 23, 0, 0), 6, false},  // Sunday: the seventh day
        {DateTime::FromParts(2025, 3, 8, 12, 0, 0), -2, false},  // clock set back
        {DateTime::FromParts(2025, 3, 17, 0, 30, 0), 0, true},   // next Monday
        {DateTime::FromParts(2025, 4, 2, 12, 0, 0), 0, true},
    };
    for (const auto& c : cases) {
        DataWorld w(EveryKind(), kMonday);
        w.Launch();
        // Signing day 1 leaves a mark in the save: after the relaunch it is still true if the
        // cycle was kept and false if a new one replaced it.
        SignIn().GetReward(1, false);
        w.clock->Set(c.at);
        w.Launch();
        EXPECT_EQ(SignIn().NowDay, c.nowDay) << c.at.ToString();
        EXPECT_EQ(SignIn()._save_data._signedList[1], !c.newCycle) << c.at.ToString();
        EXPECT_EQ(SignIn()._save_data._startDay, c.newCycle ? c.at.ToString() : kMonday.ToString());
    }
}

// The run starts one minute before midnight on the seventh day and goes on to 00:01 on the 17th, a
// date on which a fresh start would open a new cycle. Neither the day nor the start may change
// under a running game.
TEST(SevenDayDataManager, ARunPastMidnightKeepsTheDayItStartedWith) {
    DataWorld w(EveryKind(), DateTime::FromParts(2025, 3, 16, 23, 59, 0));
    // An empty reward list does not make the saved cycle invalid: its start date is kept and the
    // day is counted from it.
    w.WriteSave(kSave, Json{{"_startDay", "2025/03/10 08:00:00"},
                            {"_sevendayRewardList", Json::array()},
                            {"_signedList", Json::object()}}
                           .dump());
    w.Launch();
    EXPECT_EQ(SignIn().NowDay, 6);
    w.clock->Advance(120);
    w.StepSeconds(2);
    EXPECT_EQ(SignIn().NowDay, 6);
    EXPECT_EQ(SignIn()._save_data._startDay, "2025/03/10 08:00:00");
}

TEST(SevenDayDataManager, EachDayPaysItsRewardFromTheLibraryOnce) {
    DataWorld w(EveryKind(), kMonday);
    w.WriteSave("PlayerDataManage.json", Json{{"Level", 1}}.dump());
    w.Launch();
    struct Case {
        int day;
        int64_t diamonds, gold;
        int prop;  // prop type that grows, 0 none
        int64_t props;
    };
    // Diamonds and gold are running totals, not the day's own pay: day 8 adds 30 diamonds to the 8
    // of day 1, giving 38. Day 5 changes none of the columns because it pays a chest, checked
    // after the loop.
    const Case cases[] = {{1, 8, 0, 0, 0},    {2, 8, 6641, 0, 0}, {3, 8, 6641, 1, 3},
                          {4, 8, 6641, 2, 2}, {5, 8, 6641, 0, 0}, {6, 8, 6641, 3, 2},
                          {7, 8, 6641, 4, 1}, {8, 38, 6641, 0, 0}};
    for (const auto& c : cases) {
        // The clock stays on Monday for all eight claims, so GetReward takes the day from its
        // argument and does not compare it with NowDay.
        EXPECT_TRUE(SignIn().GetReward(c.day, false)) << c.day;
        EXPECT_EQ(Profile().GetDiamondNumber(), c.diamonds) << c.day;
        EXPECT_EQ(Profile().GetGoldNumber(), c.gold) << c.day;
        if (c.prop) {
            EXPECT_EQ(Profile().GetPropNumber(c.prop), c.props) << c.day;
        }
        EXPECT_TRUE(w.SaveJson(kSave)["_signedList"][std::to_string(c.day)].get<bool>());
    }
    // Day 5 drew a level-2 chest: table id 1003.
    ASSERT_EQ(ChestDataManage::_instance->_save_data.size(), 1u);
    EXPECT_EQ(ChestDataManage::_instance->_save_data[0]->_chest_id, 1003);
    // A second press grants nothing and writes nothing.
    int saves = Saves(w);
    // The second presses pass true, as a make-up would, so that signedTime staying 0 also shows
    // that a refused make-up is not counted.
    for (int day = 1; day <= 8; ++day) EXPECT_FALSE(SignIn().GetReward(day, true)) << day;
    EXPECT_EQ(Profile().GetDiamondNumber(), 38);
    EXPECT_EQ(SignIn()._save_data.signedTime, 0);
    EXPECT_EQ(Saves(w), saves);
}

// Each record has one candidate, so the first gold in day order is day 1 at level 3, and that
// fixes 13282, twice the level-1 amount of 6641. Day 2 is gold of level 1 but pays the same fixed
// sum, and raising the account level after the start does not alter it.
TEST(SevenDayDataManager, GoldPaysTheAmountFixedWhenTheCycleBegan) {
    DataWorld w(SignTable({"3|2|1", "1|2|1", "1|1|1", "1|1|1", "1|1|1", "1|1|1", "1|1|1", "1|1|1"}),
                kMonday);
    w.WriteSave("PlayerDataManage.json", Json{{"Level", 1}}.dump());
    w.Launch();
    EXPECT_EQ(SignIn()._save_data.goldNumber, 13282);  // the first gold drawn: level 3
    Profile()._save_data.Level = 4;
    EXPECT_TRUE(SignIn().GetReward(2, false));  // a level-1 gold day
    EXPECT_EQ(Profile().GetGoldNumber(), 13282);
}

// The second argument marks a make-up: only the claim of day 3 raises signedTime, while the plain
// claim of day 4 leaves it at 1.
TEST(SevenDayDataManager, AMakeUpWithDiamondsIsCounted) {
    DataWorld w(EveryKind(), kMonday);
    w.Launch();
    EXPECT_TRUE(SignIn().GetReward(3, true));
    EXPECT_TRUE(SignIn().GetReward(4, false));
    EXPECT_EQ(SignIn()._save_data.signedTime, 1);
    EXPECT_EQ(w.SaveJson(kSave)["signedTime"], 1);
}

// In the first record the weights 0, 3 and 1 sum to 4, so gold is expected in about 300 of 400
// draws, the type-3 prop in about 100 and the diamonds in none. The bounds of 240 and 60 lie more
// than four standard deviations away, so chance alone hardly ever fails the test.
TEST(SevenDayDataManager, ADrawOverCandidatesFollowsTheirWeights) {
    DataWorld w(SignTable({"1|1|0;1|2|3;1|3|1", "1|1|0;2|5|0", "1|4|1", "1|4|1", "1|4|1", "1|4|1",
                           "1|4|1", "1|4|1"}),
                kMonday);
    w.Launch();
    int gold = 0, bomb = 0;
    for (int i = 0; i < 400; ++i) {
        auto list = SignIn().GetRewardList();
        ASSERT_EQ(list.size(), 7u);  // the record whose weights sum to 0 yields nothing
        EXPECT_NE(list[0].type, 1);
        (list[0].type == 2 ? gold : bomb) += 1;
    }
    EXPECT_GT(gold, 240);
    EXPECT_GT(bomb, 60);
}

// The middle record has no weight to draw from and drops out, so the list closes up: two rewards
// remain and day 2 pays table record 3. Day 3 then has nothing behind it, and 0 and 9 lie outside
// the cycle's days 1 to 8; all three are refused.
TEST(SevenDayDataManager, ADayWithoutADrawnRewardCannotBeSigned) {
    DataWorld w(SignTable({"1|1|1", "1|1|0", "1|1|1"}), kMonday);
    w.Launch();
    ASSERT_EQ(SignIn()._save_data._sevendayRewardList.size(), 2u);
    EXPECT_TRUE(SignIn().GetReward(1, false));
    EXPECT_TRUE(SignIn().GetReward(2, false));  // the second drawn reward: table record 3
    EXPECT_FALSE(SignIn().GetReward(3, false));
    EXPECT_FALSE(SignIn().GetReward(0, false));
    EXPECT_FALSE(SignIn().GetReward(9, false));
    EXPECT_FALSE(SignIn()._save_data._signedList[3]);
}

TEST(SevenDayDataManager, ARestartRestoresTheCycleExactly) {
    DataWorld w(EveryKind(), kMonday);
    w.Launch();
    // One make-up and one plain claim put a non-zero signedTime and two signed days into the
    // state, so the comparison after the restart covers more than defaults.
    SignIn().GetReward(2, true);
    SignIn().GetReward(5, false);
    Json before = engine::json::ToJson(SignIn()._save_data);
    w.clock->Advance(86400 * 2);
    w.Launch();
    EXPECT_EQ(engine::json::ToJson(SignIn()._save_data), before);
    EXPECT_EQ(SignIn().NowDay, 2);
    EXPECT_EQ(Saves(w), 0);  // an unchanged cycle is not written again
}

TEST(SevenDayDataManager, AStartThatCannotBeReadBackBeginsANewCycle) {
    DataWorld w(EveryKind(), kMonday);
    // The file is valid JSON and only the date is in another form than the "2025/03/10 09:00:00"
    // the manager writes. The start then counts as unknown and a full cycle of eight rewards is
    // drawn as of today.
    w.WriteSave(kSave, Json{{"_startDay", "10.03.2025 08:00"}, {"goldNumber", 7}}.dump());
    w.Launch();
    EXPECT_EQ(SignIn().NowDay, 0);
    EXPECT_EQ(SignIn()._save_data._startDay, kMonday.ToString());
    EXPECT_EQ(SignIn()._save_data._sevendayRewardList.size(), 8u);
}

}  // namespace
