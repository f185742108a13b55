// Lifelong achievements driven through the services object: the list from the table, counting
// level by level, claims, and the save file.
#include <gtest/gtest.h>

#include "task_event_world.h"

namespace {

using DataStruct::AchievementType;
using economy_test::Json;
using economy_test::World;
constexpr const char* kSave = "AchievementDataManage.json";

// Returns the list's own entry, so a test that holds it sees later counts and claims through it.
// The result is null for a kind the list lacks, and callers that dereference it at once rely on
// the kind being present.
AchievementDataManage::Entry OfType(AchievementType type) {
    for (const auto& a : World::Achievements()._data_list)
        if (a->Type == type) return a;
    return nullptr;
}

TEST(AchievementDataManage, AFreshListHasEveryKindAtLevelOneInTableOrder) {
    World w;
    w.Launch();

    std::vector<int> types;
    for (const auto& a : World::Achievements()._data_list) {
        types.push_back(static_cast<int>(a->Type));
        EXPECT_EQ(a->Level, 1);
        EXPECT_EQ(a->Number, 0);
        EXPECT_EQ(a->Boss_id, 0);
        EXPECT_FALSE(a->Is_Complete || a->Is_Receive);
    }
    // This is the order of the table, not of the numbers. Later tests index the save by it: 0 is
    // kind 1, 1 is kind 6, 3 is kind 9.
    EXPECT_EQ(types, (std::vector<int>{1, 6, 4, 9, 105, 101}));
    EXPECT_EQ(OfType(AchievementType::SURVIVAL_TIME)->ID, 6001);
    EXPECT_EQ(OfType(AchievementType::SURVIVAL_TIME)->NeedNumber, 100);
    std::vector<std::string> keys = {"ID",     "Type",       "Level",       "Boss_id",
                                     "Number", "NeedNumber", "Is_Complete", "Is_Receive"};
    // Each of the six entries must have these keys in this order, since the vectors are compared
    // element by element.
    EXPECT_EQ(w.SavedKeys(kSave), (std::vector<std::vector<std::string>>(6, keys)));
    EXPECT_EQ(w.SaveJson(kSave)[4]["Type"], 105);
}

TEST(AchievementDataManage, LevelsCompleteWaitForTheirClaimAndEndFinished) {
    World w;
    w.Launch();
    auto& m = World::Achievements();
    auto entry = OfType(AchievementType::SURVIVAL_TIME);
    // Rewards are checked as differences from this balance, so the gold a new profile starts with
    // does not matter.
    int64_t gold = World::Profile().GetGoldNumber();

    // 150 goes past the target of 100 and is kept in full; the surplus counts towards the next
    // level.
    m.CompleteAchievement(AchievementType::SURVIVAL_TIME, 150);
    EXPECT_TRUE(entry->Is_Complete);
    EXPECT_EQ(entry->Number, 150);
    m.CompleteAchievement(AchievementType::SURVIVAL_TIME, 40);  // waits for the claim
    EXPECT_EQ(entry->Number, 150);

    // The claim changes the same entry in place: id, level and target move to level 2, while
    // Number stays at 150.
    m.ReceiveAchievement(6001);
    EXPECT_EQ(World::Profile().GetGoldNumber(), gold + 60);
    EXPECT_EQ(entry->Level, 2);
    EXPECT_EQ(entry->ID, 6002);
    EXPECT_EQ(entry->NeedNumber, 120);
    EXPECT_EQ(entry->Number, 150);
    EXPECT_TRUE(entry->Is_Complete);  // 150 already passes level 2
    EXPECT_FALSE(entry->Is_Receive);
    EXPECT_EQ(w.SaveJson(kSave)[1]["ID"], 6002);

    // Level 2 pays 70, which makes 130 with the first 60. With no level after it, the entry keeps
    // its level and is marked Is_Receive instead.
    m.ReceiveAchievement(6002);  // the last level
    EXPECT_EQ(World::Profile().GetGoldNumber(), gold + 130);
    EXPECT_TRUE(entry->Is_Receive);
    EXPECT_EQ(entry->Level, 2);
    m.CompleteAchievement(AchievementType::SURVIVAL_TIME, 500);
    EXPECT_EQ(entry->Number, 150);
    m.ReceiveAchievement(6002);  // finished: nothing more
    EXPECT_EQ(World::Profile().GetGoldNumber(), gold + 130);
    // A finished achievement moves to the end of the displayed list, although its kind is second
    // in the table.
    EXPECT_EQ(m.GetAchiveAllData().back(), entry);
}

TEST(AchievementDataManage, OnlyACompleteLevelIsClaimed) {
    World w;
    w.Launch();
    auto& m = World::Achievements();
    auto kills = OfType(AchievementType::KILL_ENEMY);
    int64_t diamonds = World::Profile().GetDiamondNumber();
    // Counted before the claim so that the write made by a refused claim can be told from earlier
    // ones.
    int writes = World::Writes(kSave);
    const Json unchanged = w.SaveJson(kSave);
    m.ReceiveAchievement(1001);  // 0 of 3: nothing changes; the claim still writes the list
    EXPECT_EQ(World::Writes(kSave), writes + 1);
    EXPECT_EQ(w.SaveJson(kSave), unchanged);
    m.CompleteAchievement(AchievementType::KILL_ENEMY, 2);
    m.ReceiveAchievement(1001);  // 2 of 3: not claimable
    EXPECT_EQ(kills->Level, 1);
    EXPECT_EQ(World::Profile().GetDiamondNumber(), diamonds);
    EXPECT_EQ(w.SaveJson(kSave)[0]["Level"], 1);

    // Brings the count from 2 to 3, exactly the target, which is enough to complete the level.
    m.CompleteAchievement(AchievementType::KILL_ENEMY, 1);
    m.ReceiveAchievement(1001);
    EXPECT_EQ(World::Profile().GetDiamondNumber(), diamonds + 10);
    EXPECT_EQ(kills->Level, 2);
    EXPECT_FALSE(kills->Is_Complete);  // 3 of 5
    m.ReceiveAchievement(1001);        // the old level's id no longer claims anything
    EXPECT_EQ(World::Profile().GetDiamondNumber(), diamonds + 10);
    EXPECT_EQ(kills->Level, 2);
}

TEST(AchievementDataManage, ReportsCountOnlyTheirKind) {
    struct Case {
        int reportedType;
        int number;
        // Holds the expected Number of each list entry, in list order, so a report that leaks into
        // another kind fails too.
        std::vector<int> numbers;  // of the kinds 1, 6, 4, 9, 105, 101
    };
    const Case cases[] = {
        {105, 1, {0, 0, 0, 0, 1, 0}},  // a boss whose key is 105: only KILL_BOSS_5
        {101, 1, {0, 0, 0, 0, 0, 1}}, {9, 60, {0, 0, 0, 60, 0, 0}},
        {1, 2, {2, 0, 0, 0, 0, 0}},   {2, 1, {0, 0, 0, 0, 0, 0}},  // a kind the list lacks
    };
    for (const auto& c : cases) {
        // A new world for each case, so that the counts of one case do not carry over into the
        // next.
        World w;
        w.Launch();
        // The cast lets a case report a kind that has no entry, such as 2, which must change
        // nothing and not throw.
        World::Achievements().CompleteAchievement(static_cast<AchievementType>(c.reportedType),
                                                  c.number);
        std::vector<int> numbers;
        for (const auto& a : World::Achievements()._data_list) numbers.push_back(a->Number);
        EXPECT_EQ(numbers, c.numbers) << c.reportedType;
    }
}

TEST(AchievementDataManage, CompletionCountsInTheProfileAndIsReported) {
    World w;
    w.Launch();
    // Kept as text to show at the end that neither report touched the achievements file, although
    // the profile's counter is saved.
    std::string before = w.ReadSave(kSave);
    World::Achievements().CompleteAchievement(AchievementType::KILL_BOSS_5, 1);
    // The entry is already complete, so this second report must not raise the profile's counter or
    // log the event again.
    World::Achievements().CompleteAchievement(AchievementType::KILL_BOSS_5, 1);
    EXPECT_EQ(World::Profile()._save_data._complete_ach_number, 1);
    EXPECT_EQ(w.SaveJson("PlayerDataManage.json")["_complete_ach_number"], 1);
    EXPECT_EQ(World::CountLog("LogEvent Complete_Ach {Complete_Ach=1}"), 1);
    EXPECT_EQ(w.ReadSave(kSave), before);  // reports change memory only
}

TEST(AchievementDataManage, OnlineTimeCompletesAfterItsMinutes) {
    World w;
    w.Launch();
    // Each credit adds 60 seconds, so Number is 120 after two; the further 60 seconds below bring
    // the third credit, which completes the level.
    w.StepSeconds(10.5 + 60);  // two credits
    EXPECT_EQ(OfType(AchievementType::ONLINE_TIME)->Number, 120);
    // Index 3 is the online time. Its credits reach the file without a claim, unlike the reports
    // in the test above.
    EXPECT_EQ(w.SaveJson(kSave)[3]["Number"], 120);
    w.StepSeconds(60);
    EXPECT_TRUE(OfType(AchievementType::ONLINE_TIME)->Is_Complete);
}

TEST(AchievementDataManage, TheListShowsClaimableThenOpenThenFinished) {
    World w;
    w.Launch();
    auto& m = World::Achievements();
    m.CompleteAchievement(AchievementType::KILL_BOSS_1, 1);
    // This kind has a single level, so one claim finishes it and sends it to the end of the list.
    m.ReceiveAchievement(101001);  // finished
    m.CompleteAchievement(AchievementType::TASK_COMPLETE, 1);
    std::vector<int> ids;
    for (const auto& a : m.GetAchiveAllData()) ids.push_back(a->ID);
    // 4001 comes first because it waits for its claim. The open ones follow in table order, and
    // the finished 101001 is last.
    EXPECT_EQ(ids, (std::vector<int>{4001, 1001, 6001, 9001, 105001, 101001}));
    EXPECT_EQ(m.GetAchivementByID(9001), OfType(AchievementType::ONLINE_TIME));
    // No entry has this id at its current level, so the lookup gives null.
    EXPECT_EQ(m.GetAchivementByID(1), nullptr);
}

TEST(AchievementDataManage, AKindNewToTheTableJoinsAnOldSave) {
    World w;
    // The save holds one kind and leaves out Boss_id and both flags, so the load must cope with
    // missing keys as well as missing entries.
    w.WriteSave(kSave, R"([{"ID":1002,"Type":1,"Level":2,"Number":4,"NeedNumber":5}])");
    w.Launch();
    auto& list = World::Achievements()._data_list;
    // Asserted because the checks below index the list.
    ASSERT_EQ(list.size(), 6u);
    EXPECT_EQ(list[0]->Level, 2);
    EXPECT_EQ(list[0]->Number, 4);
    EXPECT_EQ(list[1]->Type, AchievementType::SURVIVAL_TIME);
    // The completed list is written back during the launch, without any claim or report.
    EXPECT_EQ(w.SaveJson(kSave).size(), 6u);
}

TEST(AchievementDataManage, ARestartRestoresTheListExactlyAndWritesItBackUnchanged) {
    World w;
    w.Launch();
    auto& m = World::Achievements();
    // 4 passes the first target of 3, so after the claim the entry stands at level 2 with 4 of 5.
    // Together with the finished boss and the untouched kinds, this covers open, advanced and
    // finished entries.
    m.CompleteAchievement(AchievementType::KILL_ENEMY, 4);
    m.ReceiveAchievement(1001);
    m.CompleteAchievement(AchievementType::KILL_BOSS_1, 1);
    m.ReceiveAchievement(101001);
    m.SaveEventData();
    Json before = m.ToSaveJson();
    std::string file = w.ReadSave(kSave);
    // The services are launched again here, so the list is fetched anew below and not read through
    // m, which was bound before.
    w.Launch();
    EXPECT_EQ(World::Achievements().ToSaveJson(), before);
    // The load completes the list from the table and saves it: the same text again.
    EXPECT_EQ(World::Writes(kSave), 1);
    EXPECT_EQ(w.ReadSave(kSave), file);
}

}  // namespace
