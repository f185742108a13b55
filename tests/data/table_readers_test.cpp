// The table readers on the real loop: lookups, scans, orderings, the weapon miss, and tables
// that break their format failing with the table, record and column named.
#include <gtest/gtest.h>

#include "data/chest_struct.h"
#include "data/monster_struct.h"
#include "data/player_data_manage.h"
#include "data/read_achievement_data.h"
#include "data/read_challenge_stage_data.h"
#include "data/read_chest_data.h"
#include "data/read_event_data.h"
#include "data/read_gift_pakage_data.h"
#include "data/read_mail_data.h"
#include "data/read_monster_data.h"
#include "data/read_roles_data.h"
#include "data/read_roulette_data.h"
#include "data/read_shop_data.h"
#include "data/read_special_stage_data.h"
#include "data/read_stage_data.h"
#include "data/read_task_data.h"
#include "data/read_user_data.h"
#include "data/read_weapon_data.h"
#include "data/seven_day_read_data.h"
#include "lobby/roles_data_manage.h"
#include "support/data_world.h"

namespace {

using DataStruct::RoleType;
using engine::json::Json;
using testing_support::DataWorld;
using testing_support::Table;

// Builds a role row with just the columns that the scans and the unlock ordering need. Note the
// argument order: id, type, rank, then unlock level.
Json RoleRow(int id, int type, int rank, int unlock) {
    return Json{{"ID", id}, {"Type", type}, {"Rank", rank}, {"Unlook_Level", unlock}};
}

// Pins the record counts of the fixture tables, so adding or removing a fixture row means changing
// a number here. Other tests in this file lean on the same rows.
TEST(TableReaders, EveryFixtureTableLoadsIntoItsStore) {
    DataWorld w;
    w.Launch();
    EXPECT_EQ(engine::Debug::Errors().size(), 0u) << DataWorld::AllErrors();
    // The stage table is kept twice, as a list read by position and as a store read by ID, and
    // both must hold the same number of records.
    EXPECT_EQ(ReadStageData::_instance->stget_list.size(), 5u);
    EXPECT_EQ(ReadStageData::_instance->StageDataList.size(), 5u);
    EXPECT_EQ(ReadSpecialStageData::_instance->StageDataList.size(), 5u);
    EXPECT_EQ(ReadChallengeStageData::_instance->_challenge_stage_list.size(), 30u);
    EXPECT_EQ(ReadMonsterData::_instance->MomsterDataList.size(), 3u);
    EXPECT_EQ(ReadRolesData::_instance->RolesDataList.size(), 12u);
    EXPECT_EQ(ReadWeaponData::_instance->WeaponDataList.size(), 12u);
    EXPECT_EQ(ReadUserData::_instance->UserDataList.size(), 5u);
    EXPECT_EQ(ReadChestData::_instance->ChestDataList.size(), 3u);
    EXPECT_EQ(ReadGiftPakageData::_instence->GiftPakageDataList.size(), 1u);
    EXPECT_EQ(ReadShopData::_instance->ShopDataList.size(), 3u);
    EXPECT_EQ(ReadTaskData::_instance->TaskDataList.size(), 2u);
    EXPECT_EQ(ReadAchievementData::_instance->AchievementDataList.size(), 3u);
    EXPECT_EQ(ReadEventData::_instance->EventDataList.size(), 2u);
    EXPECT_EQ(ReadMailData::_instance->MailDataList.size(), 2u);
    EXPECT_EQ(ReadRouletteData::_instence->RouletteDataList_List.size(), 5u);
    EXPECT_EQ(SevenDayReadData::_instence->SevenDataList.size(), 8u);

    // Compound columns are parsed into the derived fields.
    auto stage = ReadStageData::_instance->GetStructData(1005);
    // Fatal, since the next lines index the second entry.
    ASSERT_EQ(stage->_time_list.size(), 2u);
    EXPECT_EQ(stage->_time_list[1]._is_boss, 1);
    EXPECT_FLOAT_EQ(stage->_time_list[1]._wait_time, 2.5f);
    EXPECT_EQ(stage->_Star_List, (std::vector<int>{10, 50, 100}));
    EXPECT_EQ(stage->BGMIndex, BackGroundMusicType::BGM2);
    auto special = ReadSpecialStageData::_instance->GetStructData(1001);
    EXPECT_EQ(special->minNumber, 3);
    EXPECT_EQ(special->maxNumber, 6);
    EXPECT_EQ(ReadMonsterData::_instance->GetStaticDataByID(9).DropGoldList.size(), 3u);
    // The index is a position in monsterClass, not an ID. This row's DropGoldList stays empty,
    // unlike that of the record found by ID 9 just above.
    EXPECT_TRUE(ReadMonsterData::_instance->monsterClass.monster[2].DropGoldList.empty());
    EXPECT_EQ(ReadGiftPakageData::_instence->GetStructData(1)->GiftRewardList.size(), 3u);
    EXPECT_EQ(SevenDayReadData::_instence->GetStructData(3)->_sevenDataRewardList.size(), 2u);
    EXPECT_EQ(ReadMailData::_instance->GetStructData(1)->Reward_list[0]._number, 1000);
}

// The lookup returns a record by value, so it cannot answer null. Callers have to test ID for -1,
// because the other fields checked here are plain zeros that could pass for real data.
TEST(TableReaders, WeaponLookupMissAnswersIdMinusOne) {
    DataWorld w;
    w.Launch();
    struct Case {
        RoleType role;
        int level;
        int id;
        int64_t attack;
    };
    const Case cases[] = {
        {RoleType::RIFLEMAN, 2, 1002, 20},
        {RoleType::MEDIC, 3, 3003, 30},
        {RoleType::RIFLEMAN, 4, -1, 0},  // a level the table lacks
        {RoleType::SNIPER, 1, -1, 0},    // a role the table lacks
    };
    for (const auto& c : cases) {
        auto weapon = ReadWeaponData::_instance->GetStaticData(c.role, c.level);
        EXPECT_EQ(weapon.ID, c.id) << static_cast<int>(c.role) << "/" << c.level;
        EXPECT_EQ(weapon.Attack, c.attack);
        // On a miss the remaining fields must be zero as well, so a record left over from an
        // earlier hit would be noticed.
        if (c.id == -1) {
            EXPECT_EQ(weapon.Range, 0.0f);
            EXPECT_EQ(weapon.Level, 0);
        }
    }
}

// The fixture's IDs are its levels plus 100, which keeps the two columns apart: level 3 finds ID
// 103, while 101 finds nothing although a record with that ID exists. Level 6 is one past the last
// row.
TEST(TableReaders, UserLookupMatchesTheLevelColumnNotTheId) {
    DataWorld w;
    w.Launch();
    struct Case {
        int level;
        int id;  // 0: none
    };
    const Case cases[] = {{1, 101}, {3, 103}, {5, 105}, {6, 0}, {101, 0}};
    for (const auto& c : cases) {
        auto record = ReadUserData::_instance->GetStructData(c.level);
        if (c.id == 0)
            EXPECT_EQ(record, nullptr) << c.level;
        else {
            // Stops the test before a null record is dereferenced.
            ASSERT_NE(record, nullptr) << c.level;
            EXPECT_EQ(record->ID, c.id);
        }
    }
    EXPECT_EQ(ReadUserData::_instance->GetStructData(3)->_buff_list, (std::vector<int>{2, 3}));
}

TEST(TableReaders, RoleScansAndUnlockOrder) {
    // Three RIFLEMAN rows and one MEDIC row unlock at level 4; ranks of rank 1 unlock A=5, B=3,
    // C=1 for SGMAN, GRENADIER, SNIPER.
    Json rows = Json::array({RoleRow(1, 2, 1, 5), RoleRow(2, 1, 1, 4), RoleRow(3, 1, 2, 4),
                             RoleRow(4, 4, 1, 3), RoleRow(5, 3, 1, 4), RoleRow(6, 1, 3, 4),
                             RoleRow(7, 9, 1, 1)});
    // Only role.json is replaced; the rest of the fixture stays as it is.
    DataWorld w({{"Resources/Json/role.json", Table("role", rows)}});
    // With false the test sets up its own objects, so the role reader added next is the one under
    // test.
    w.Launch(false);
    engine::GameObject::Create("readers")->AddComponent<ReadRolesData>();
    auto* roles = ReadRolesData::_instance.Get();
    // RIFLEMAN has three rows at level 4 but appears once in the answer.
    EXPECT_EQ(roles->GetUnlockRole(4),
              (std::vector<RoleType>{RoleType::RIFLEMAN, RoleType::MEDIC}));
    EXPECT_TRUE(roles->GetUnlockRole(2).empty());
    // Roles come in the order of their first row, each one once, and not in the order of their
    // numbers: the types run 2, 1, 4, 3, 9.
    EXPECT_EQ(roles->GetAllRole(),
              (std::vector<RoleType>{RoleType::SGMAN, RoleType::RIFLEMAN, RoleType::GRENADIER,
                                     RoleType::MEDIC, RoleType::SNIPER}));
    // Unlock levels 5, 4, 3, 4, 1 in table order, exchanged as the sort goes.
    EXPECT_EQ(roles->GetTypeList(),
              (std::vector<RoleType>{RoleType::SNIPER, RoleType::GRENADIER, RoleType::MEDIC,
                                     RoleType::RIFLEMAN, RoleType::SGMAN}));
    // The answer is the row with ID 3, found by type and rank. A missing rank gives null, whereas
    // an absent ID throws, so the two lookups need different handling by their callers.
    EXPECT_EQ(roles->GetStaticData(RoleType::RIFLEMAN, 2)->ID, 3);
    EXPECT_EQ(roles->GetStaticData(RoleType::RIFLEMAN, 9), nullptr);
    EXPECT_THROW(roles->GetStaticDataByID(99), std::out_of_range);
}

// Three roles with unlock levels 5, 3 and 1 must come out fully reversed. No two levels are equal,
// so this case does not depend on how ties fall.
TEST(TableReaders, TypeListOrdersByRankOneUnlockLevel) {
    Json rows = Json::array({RoleRow(1, 1, 1, 5), RoleRow(2, 2, 1, 3), RoleRow(3, 3, 1, 1)});
    DataWorld w({{"Resources/Json/role.json", Table("role", rows)}});
    w.Launch(false);
    engine::GameObject::Create("readers")->AddComponent<ReadRolesData>();
    EXPECT_EQ(ReadRolesData::_instance->GetTypeList(),
              (std::vector<RoleType>{RoleType::MEDIC, RoleType::SGMAN, RoleType::RIFLEMAN}));
}

TEST(TableReaders, RouletteListIsAStableSortByQuality) {
    DataWorld w;
    w.Launch(false);
    // The services are created here and no frame is run, so the list and _last_type are seen as
    // they are right after creation.
    GameServices::CreateRoot();
    // As the reader wakes; the first start's daily refresh then draws a wheel.
    EXPECT_EQ(ReadRouletteData::_instence->_last_type, -1);
    std::vector<int> ids;
    for (const auto& r : ReadRouletteData::_instence->RouletteDataList_List) ids.push_back(r->ID);
    // Quality 1 (ids 2, 4), then 2 (1, 5), then 3 (3), each in table order.
    EXPECT_EQ(ids, (std::vector<int>{2, 4, 1, 5, 3}));
    // The dictionary is keyed by ID and is not affected by the sort: key 5 finds the record that
    // sits at index 3 of the list.
    EXPECT_EQ(ReadRouletteData::_instence->RouletteDataList_Dic.at(5)->value, 2);
}

// Sets the kinds of miss side by side. Scans by type answer an empty list, lookups by a pair of
// values answer null, and lookups by ID or position throw std::out_of_range.
TEST(TableReaders, ScansAnswerEmptyOrNoneAndLookupsOfAbsentIdsFail) {
    DataWorld w;
    w.Launch();
    EXPECT_TRUE(ReadShopData::_instance->GetShopDataByType(7).empty());
    EXPECT_EQ(ReadShopData::_instance->GetShopDataByType(1).size(), 2u);
    EXPECT_EQ(ReadEventData::_instance->GetOverallData().size(), 1u);
    EXPECT_EQ(
        ReadAchievementData::_instance->GetStructData(DataStruct::AchievementType::KILL_ENEMY, 2)
            ->ID,
        2);
    EXPECT_EQ(
        ReadAchievementData::_instance->GetStructData(DataStruct::AchievementType::KILL_BOSS, 1),
        nullptr);
    EXPECT_EQ(ReadAchievementData::_instance->GetAddData().size(), 2u);
    // The fixture's 30 challenge records are two difficulties of 15 levels, so this is the last
    // one, and difficulty 3 has none.
    EXPECT_EQ(ReadChallengeStageData::_instance->GetStructByLevel(2, 15)->ID, 215);
    EXPECT_EQ(ReadChallengeStageData::_instance->GetStructByLevel(3, 1), nullptr);

    // GetStructData takes an ID and GetStructListData a position from zero. With five stages,
    // position 4 is the last and holds ID 1005; position 5 is already out of range.
    EXPECT_THROW(ReadStageData::_instance->GetStructData(999), std::out_of_range);
    EXPECT_THROW(ReadStageData::_instance->GetStructListData(5), std::out_of_range);
    EXPECT_EQ(ReadStageData::_instance->GetStructListData(4)->ID, 1005);
    EXPECT_THROW(ReadChestData::_instance->GetStructData(42), std::out_of_range);
    EXPECT_THROW(ReadMonsterData::_instance->GetStaticDataByID(42), std::out_of_range);

    // Empties the log first, so the count below covers only the event lookup that follows.
    engine::Debug::ClearLog();
    EXPECT_THROW(ReadEventData::_instance->GetStructData(77), std::out_of_range);
    // Fatal, because the next line reads the first error. This lookup logs its own message with
    // the ID appended and then throws.
    ASSERT_EQ(engine::Debug::Errors().size(), 1u);
    EXPECT_EQ(engine::Debug::Errors()[0], "EventStruct77");
}

TEST(TableReaders, AFailingLookupInACallbackIsLoggedAndTheFrameGoesOn) {
    // A component whose Update throws in each frame, since the fixture has no stage 4242.
    struct Asker : engine::Behaviour {
        int frames = 0;
        void Update() override {
            // Counted before the throwing call; placed after it, the counter would stay at 0.
            ++frames;
            ReadStageData::_instance->GetStructData(4242);
        }
    };
    DataWorld w;
    w.Launch();
    auto* asker = engine::GameObject::Create("asker")->AddComponent<Asker>();
    w.Step(3);
    // Three frames and three log entries show that the exception neither ends the loop nor stops
    // this component from being updated in the next frame.
    EXPECT_EQ(asker->frames, 3);
    EXPECT_EQ(DataWorld::CountLog("no record with ID 4242"), 3);
}

TEST(TableReaders, ABrokenTableFailsNamingTableRecordAndColumn) {
    // The file path is relative to the assets folder and its text replaces that fixture file. The
    // message needs to be only a part of a logged error.
    struct Case {
        const char* file;
        std::string text;
        const char* message;
    };
    // Record numbers count from zero, so "record 1 (ID 2)" is the second row. Separators do not
    // collapse: "1||2" has an empty middle part, which is reported as "". The limits follow the
    // column's type: 2147483648 is one more than a 32-bit int can hold, and 1e39 is beyond the
    // largest float, about 3.4e38. A list that is null or an object is an error too, not an empty
    // table.
    const Case cases[] = {
        {"Resources/Json/role.json",
         R"({"role":[{"ID":1,"Type":1,"Rank":1},{"ID":2,"Type":1,"Rank":"x"}]})",
         "Json/role: record 1 (ID 2), column Rank: expected an integer"},
        {"Resources/Json/stageData_CH_an.json",
         R"({"stageData":[{"ID":1001,"Time":"5|1|0|30|2","Task":"1||2"}]})",
         "Json/stageData_CH_an: record 0 (ID 1001), column Task: expected a whole number, found "
         "\"\""},
        {"Resources/Json/stageData_CH_an.json",
         R"({"stageData":[{"ID":1001,"Monster_Type":"3;;4"}]})",
         "Json/stageData_CH_an: record 0 (ID 1001), column Monster_Type: expected a whole number"},
        {"Resources/Json/buffData.json", R"({"buffData":[{"ID":1},{"ID":1}]})",
         "Json/buffData: record 1 (ID 1), column ID: duplicate ID 1"},
        {"Resources/Json/specialStageData.json",
         R"({"specialStageData":[{"ID":1001,"Number":"3"}]})",
         "Json/specialStageData: record 0 (ID 1001), column Number: expected the least and the "
         "most number"},
        {"Resources/Json/chestData.json", R"({"chestData":[{"ID":1,"RewardContent":"1|x"}]})",
         "Json/chestData: record 0 (ID 1), column RewardContent: expected a whole number"},
        {"Resources/Json/userData.json", R"({"userData":{"ID":1}})",
         "Json/userData: userData: expected a list"},
        {"Resources/Json/userData.json", R"({"userData":null})",
         "Json/userData: userData: expected a list, found null"},
        // Numbers that do not fit their column are refused, never wrapped.
        {"Resources/Json/role.json", R"({"role":[{"ID":1,"Type":1,"Rank":33333333333333333333}]})",
         "Json/role: record 0 (ID 1), column Rank: number 3.333333333333333e+19 out of range"},
        {"Resources/Json/userData.json",
         R"({"userData":[{"ID":1,"Level":1},{"ID":2,"Level":2147483648}]})",
         "Json/userData: record 1 (ID 2), column Level: number 2147483648 out of range"},
        {"Resources/Json/role.json", R"({"role":[{"ID":1,"Type":1,"Rank":1,"GoldNumber":1e20}]})",
         "Json/role: record 0 (ID 1), column GoldNumber: number 1e+20 out of range"},
        {"Resources/Json/monster_CH_an.json", R"({"monster":[{"ID":1,"Attack":1e39}]})",
         "Json/monster_CH_an: record 0 (ID 1), column Attack: number 1e+39 out of range"},
        {"Resources/Json/mailData.json", R"({"mailData":[)", "Json/mailData: bad JSON"},
    };
    for (const auto& c : cases) {
        // Each case gets a world of its own, so one broken file cannot influence the next case.
        DataWorld w({{c.file, c.text}});
        w.Launch();
        bool found = false;
        // Looks through all logged errors, because a full launch with a broken table may log
        // others besides the wanted one.
        for (const auto& e : engine::Debug::Errors())
            if (e.find(c.message) != std::string::npos) found = true;
        EXPECT_TRUE(found) << c.file << "\nwanted: " << c.message << "\ngot:\n"
                           << DataWorld::AllErrors();
    }
    // The broken table is not half loaded.
    DataWorld w({{"Resources/Json/role.json", cases[0].text}});
    w.Launch();
    // The first row of that text is valid, so an empty list shows that one bad row discards the
    // rows read before it.
    EXPECT_TRUE(ReadRolesData::_instance->RolesDataList.empty());
}

TEST(TableReaders, AMissingTableIsAnErrorAndItsStoreStaysEmpty) {
    DataWorld w(std::map<std::string, std::string>{{"Resources/Json/unused.txt", "x"}});
    // The file must be gone before Launch, which is when the readers load. The path given to the
    // constructor above only adds an unrelated file.
    std::filesystem::remove(w.assets / "Resources/Json/shopData.json");
    w.Launch();
    // Exactly one entry: the missing table is reported once and not again by the lookups.
    EXPECT_EQ(DataWorld::CountLog("Json/shopData: table not found"), 1);
    EXPECT_TRUE(ReadShopData::_instance->ShopDataList.empty());
    // Scanning a store that was never filled answers an empty list and does not throw.
    EXPECT_TRUE(ReadShopData::_instance->GetShopDataByType(1).empty());
}

TEST(Records, WeightedDrawsAndRecordOperations) {
    DataWorld w;
    w.Launch();
    // Weights 30 and 70: draws 0 to 29 answer the first kind, 30 to 99 the second.
    std::vector<DataStruct::WeightType> list{{11, 30}, {22, 70}};
    int first = 0, second = 0;
    for (int i = 0; i < 2000; ++i) {
        int id = DataStruct::SpecialStageStruct::DrawByWeight(list);
        ASSERT_TRUE(id == 11 || id == 22);
        (id == 11 ? first : second)++;
    }
    // About 600 of the 2000 draws should answer 11. The bounds leave 150 on either side, more than
    // seven standard deviations of roughly 20, so a fair draw practically never fails here.
    EXPECT_GT(first, 450);
    EXPECT_LT(first, 750);
    // With no entries, or with weights that add up to 0, the answer is 0. Callers therefore have
    // to read 0 as nothing drawn, and 0 cannot serve as an id in such a list.
    EXPECT_EQ(DataStruct::SpecialStageStruct::DrawByWeight({}), 0);
    EXPECT_EQ(DataStruct::SpecialStageStruct::DrawByWeight({{5, 0}, {6, 0}}), 0);
    EXPECT_EQ(ReadSpecialStageData::_instance->GetStructData(1002)->GetBOSSID(), 9);

    DataStruct::StageStruct stage;
    stage._monster_list = {{1, 2}, {2, 3}};
    // Monster 2 is in both groups but is listed once, at the place where it is first met.
    EXPECT_EQ(stage.GetAllEnemyID(), (std::vector<int>{1, 2, 3}));

    EXPECT_EQ(ReadMonsterData::_instance->GetStaticDataByID(1).GetMonsterModel(), "Monster_1");
    // A monster may have no model name, in which case the answer is an empty string and not an
    // error.
    EXPECT_EQ(ReadMonsterData::_instance->GetStaticDataByID(2).GetMonsterModel(), "");
}

TEST(Records, ChestFragmentsSkipRolesAtTheirMaximum) {
    DataWorld w;
    w.Launch();
    auto chest = ReadChestData::_instance->GetStructData(3);  // MEDIC 50, GRENADIER 50
    // Both roles have rows up to rank 3 only: at level 3 they are at their maximum.
    for (RoleType t : {RoleType::MEDIC, RoleType::GRENADIER})
        while (RolesDataManage::_instance->GetRoleLevel(t) < 3)
            RolesDataManage::_instance->UpLevelUnlockRole(t);
    // With neither of the chest's two roles left to draw, the answer is the fixed number 1, which
    // is RIFLEMAN and not one of this chest's roles.
    EXPECT_EQ(chest->GetRoleFragment(), 1);
    // With MEDIC below its maximum, only MEDIC can be drawn.
    RolesDataManage::_instance->_rolesList[2].second->level = 2;
    // The line above sets a level by position, so this makes sure that position 2 really is MEDIC
    // before the draws rely on it.
    ASSERT_EQ(RolesDataManage::_instance->_rolesList[2].first, RoleType::MEDIC);
    // 3 is MEDIC's number. If GRENADIER could still be drawn at equal weight, twenty draws in a
    // row would all give MEDIC only about once in a million runs.
    for (int i = 0; i < 20; ++i) EXPECT_EQ(chest->GetRoleFragment(), 3);
}

TEST(Records, RewardsCreditGoldAndDiamondsButNotChests) {
    DataWorld w;
    w.Launch();
    auto& p = *PlayerDataManage::_instance;
    DataStruct::RewardStruct{DataStruct::RewardType::GOLD, 500}.ReceiveReward();
    DataStruct::RewardStruct{DataStruct::RewardType::DIAMOND, 7}.ReceiveReward();
    // Receiving a chest reward must leave both balances alone; its number 3 would show up in one
    // of the exact totals below.
    DataStruct::RewardStruct{DataStruct::RewardType::CHEST, 3}.ReceiveReward();
    // The exact totals also rely on a new player starting with no gold and no diamonds.
    EXPECT_EQ(p.GetGoldNumber(), 500);
    EXPECT_EQ(p.GetDiamondNumber(), 7);
    // No frame is run between the rewards and this read, so the gold must already be in the save
    // file when ReceiveReward returns.
    EXPECT_EQ(w.SaveJson("PlayerDataManage.json")["Gold"], 500);
}

}  // namespace
