// The player profile on the real loop: currencies, experience and level-ups with their events
// and role unlocks, props, stage progress, switches, the start repairs and the save's shape.
#include <gtest/gtest.h>

#include <limits>

#include "data/player_data_manage.h"
#include "data/read_stage_data.h"
#include "lobby/buff_data_manage.h"
#include "lobby/roles_data_manage.h"
#include "support/data_world.h"

namespace {

using engine::json::Json;
using testing_support::DataWorld;
constexpr const char* kSave = "PlayerDataManage.json";

PlayerDataManage& Profile() {
    return *PlayerDataManage::_instance;
}

// Writes of the profile's file: what the frame saved is committed first.
int Saves(const DataWorld& w) {
    DataWorld::CommitSaves();
    // The path in the message limits the count to this file, so saves made by the other services
    // do not disturb it.
    return DataWorld::CountLog("保存文件成功:" + w.SavePath(kSave).string());
}

// A refused change leaves the amount as it was and writes nothing. A change made in battle is
// applied at once but not written by this call.
TEST(PlayerProfile, GoldRefusesOverdraftsAndStopsAtItsCap) {
    constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
    struct Case {
        int64_t gold, number;
        bool inGame;
        bool answer;
        int64_t after;
        bool saved;
    };
    // Spending may go down to exactly 0 but not below. A sum of 1000000000000010 is set to
    // 999999999999999, while exactly 1000000000000000 is kept. A negative balance can still be
    // paid into, so -1000 plus 5 gives -995, but taking 1 more from it is refused.
    const Case cases[] = {
        {50, -60, false, false, 50, false},
        {50, -50, false, true, 0, true},
        {50, 25, true, true, 75, false},  // picked up in battle: saved with the next save
        {999999999999990, 20, false, true, 999999999999999, true},
        {999999999999990, 10, false, true, 1000000000000000, true},
        {kMax - 5, 100, false, true, 999999999999999, true},  // no wrap past 64 bits
        {-1000, 5, false, true, -995, true},
        {-1000, -1, false, false, -1000, false},
    };
    DataWorld w;
    w.Launch();
    for (const auto& c : cases) {
        // Set directly on the save data, which writes nothing, so a write counted afterwards comes
        // from ChangeGoldNumber.
        Profile()._save_data.Gold = c.gold;
        // Counting also commits pending saves, so nothing left from the previous case is charged
        // to this one.
        int before = Saves(w);
        EXPECT_EQ(Profile().ChangeGoldNumber(c.number, c.inGame), c.answer)
            << c.gold << " " << c.number;
        EXPECT_EQ(Profile().GetGoldNumber(), c.after) << c.gold << " " << c.number;
        EXPECT_EQ(Saves(w) > before, c.saved) << c.gold << " " << c.number;
        if (c.saved) {
            EXPECT_EQ(w.SaveJson(kSave)["Gold"].get<int64_t>(), c.after);
        }
    }
}

// Both currencies follow the same rules: an overdraft is refused with the amount unchanged, and a
// sum past the 64-bit limit stops there, so the limit less 1 plus 50 gives the limit.
TEST(PlayerProfile, DiamondsAndMeritRefuseOverdraftsAndSaturate) {
    constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
    DataWorld w;
    w.Launch();
    auto& p = Profile();
    struct Case {
        bool merit;
        int64_t start, number;
        bool answer;
        int64_t after;
    };
    const Case cases[] = {
        {false, 10, -11, false, 10},       {false, 10, -10, true, 0},
        {false, kMax - 1, 50, true, kMax},  // no cap on diamonds, but no wrap
        {true, 10, -11, false, 10},         // merit cannot be overdrawn either
        {true, 10, -4, true, 6},           {true, kMax, 1, true, kMax},
    };
    for (const auto& c : cases) {
        // A reference to the chosen field, so the assignment below changes the save data itself
        // and not a copy.
        int64_t& field = c.merit ? p._save_data.Merit : p._save_data.Diamonds;
        field = c.start;
        bool answer = c.merit ? p.ChangeMeritNumber(c.number) : p.ChangeDiamondNumber(c.number);
        EXPECT_EQ(answer, c.answer) << c.merit << " " << c.start << " " << c.number;
        EXPECT_EQ(c.merit ? p.GetMeritNumber() : p.GetDiamondNumber(), c.after);
    }
}

TEST(PlayerProfile, ExperienceRaisesSeveralLevelsWithEventsUnlocksAndBuffs) {
    // Levels 2, 3 and 4 need 100, 50 and 500; MEDIC unlocks at 2, GRENADIER at 3.
    DataWorld w;
    w.Launch();
    auto& p = Profile();
    p._save_data.Level = 1;
    p._save_data.Exp = 90;
    // The start can log a Player_Level event of its own, so the log is cleared to leave just the
    // events of this gain.
    engine::Debug::ClearLog();
    // 90 and 70 make 160. Level 2 takes 100 and leaves 60, level 3 takes 50 and leaves 10, and
    // level 4 needs 500, so the climb stops at 3.
    p.ChangeExpNumber(70);
    EXPECT_EQ(p.GetPlayerLevel(), 3);
    EXPECT_EQ(p._save_data.Exp, 10);
    EXPECT_TRUE(p._save_data.is_upLevel);
    EXPECT_EQ(DataWorld::CountLog("LogEvent Player_Level {Player_Level=Level_2}"), 1);
    EXPECT_EQ(DataWorld::CountLog("LogEvent Player_Level {Player_Level=Level_3}"), 1);
    // The total count makes sure that no third level event was sent.
    EXPECT_EQ(DataWorld::CountLog("LogEvent Player_Level"), 2);
    // Buffs of levels 1 to 3.
    std::vector<int> buffs;
    for (const auto& b : BuffDataManage::_instance->_buff_list) buffs.push_back(b->ID);
    EXPECT_EQ(buffs, (std::vector<int>{1, 2, 3}));
    // The unlocked roles are saved in the role file.
    Json roles = w.SaveJson("RolesDataManage.json");
    // Both levels passed on the way unlock their role, not just the last one reached.
    EXPECT_EQ(roles["MEDIC"]["level"], 1);
    EXPECT_EQ(roles["GRENADIER"]["level"], 1);
    EXPECT_EQ(roles["RIFLEMAN"]["level"], 1);
    Json saved = w.SaveJson(kSave);
    EXPECT_EQ(saved["Level"], 3);
    EXPECT_EQ(saved["Exp"], 10);
    EXPECT_EQ(saved["is_upLevel"], true);
    // Progress is measured against the next level: 10 of the 500 that level 4 needs.
    EXPECT_FLOAT_EQ(p.GetExpPro(), 10.0f / 500.0f);
}

// Level 5 is the last in the table. Experience added there is kept without a level-up, and the sum
// stops at the int limit instead of wrapping to a negative number.
TEST(PlayerProfile, AtTheTopLevelExperienceOnlyGathers) {
    DataWorld w;
    w.Launch();
    auto& p = Profile();
    p._save_data.Level = 5;
    EXPECT_TRUE(p.IsPlayerLevelMax());
    p.ChangeExpNumber(5000);
    p.ChangeExpNumber(std::numeric_limits<int>::max());
    EXPECT_EQ(p.GetPlayerLevel(), 5);
    EXPECT_EQ(p._save_data.Exp, std::numeric_limits<int>::max());
    // There is no next level to measure against, so progress reads 0 however much has gathered.
    EXPECT_EQ(p.GetExpPro(), 0.0f);
}

// A first number of 1 goes with a role unlock and the second is then that role's row, as for
// levels 2 and 3. Level 4 gives two zeros, since it brings nothing.
TEST(PlayerProfile, LevelUpData) {
    DataWorld w;
    w.Launch();
    auto& p = Profile();
    EXPECT_EQ(p.GetPlayerLevelUpData(2), (std::vector<int>{1, 3001}));  // MEDIC's rank-1 row
    EXPECT_EQ(p.GetPlayerLevelUpData(3), (std::vector<int>{1, 4001}));
    EXPECT_EQ(p.GetPlayerLevelUpData(5), (std::vector<int>{0, 4}));
    EXPECT_EQ(p.GetPlayerLevelUpData(4), (std::vector<int>{0, 0}));
    // A level outside the table throws and is not answered with zeros, so callers must stay within
    // the table.
    EXPECT_THROW(p.GetPlayerLevelUpData(9), std::out_of_range);
}

// Each case writes a save, launches once and reads what the start made of it. Stage, gold and
// diamonds are repaired independently of each other.
TEST(PlayerProfile, StartRepairsTheLoadedProfile) {
    struct Case {
        int stageId, stageLevel;
        int64_t gold, diamonds;
        int wantId, wantLevel;
        int64_t wantGold, wantDiamonds;
    };
    // Positions count from 0, so position 0 is stage 1001 and position 3 is 1004. Position 5 lies
    // past the last stage. For an unknown id the position is first brought into range, so 40
    // becomes 5 and -3 becomes 0. Gold of -1000 is left alone while -1001 is replaced, and
    // negative diamonds become 0.
    const Case cases[] = {
        {1003, 7, 0, 0, 1004, 3, 0, 0},  // the position follows the id's number, the id the list
        {1002, 1, 0, 0, 1002, 1, 0, 0},
        {1005, 5, 0, 0, 1005, 5, 0, 0},  // past the last stage: the id stays
        {1001, 0, -5000, -3, 1001, 0, 10000000000, 0},
        {1001, 0, -1000, 4, 1001, 0, -1000, 4},
        {1001, 0, -1001, 0, 1001, 0, 10000000000, 0},
        // A stage the table lacks: the newest stage the position opens.
        {9999, 2, 0, 0, 1003, 2, 0, 0},
        {9999, 40, 0, 0, 1005, 5, 0, 0},
        {9999, -3, 0, 0, 1001, 0, 0, 0},
    };
    for (const auto& c : cases) {
        DataWorld w;
        // The stored day is today's, so the daily reset has nothing to do and the values seen come
        // from the repairs.
        Json j{{"Gold", c.gold},
               {"Diamonds", c.diamonds},
               {"stage_id", c.stageId},
               {"stage_level", c.stageLevel},
               {"signInDay", PlayerDataManage::DayNumber(w.clock->LocalNow())}};
        w.WriteSave(kSave, j.dump());
        w.Launch();
        auto& p = Profile();
        EXPECT_EQ(p.GetNowLevelID(), c.wantId) << c.stageId << "/" << c.stageLevel;
        EXPECT_EQ(p._save_data.stage_level, c.wantLevel) << c.stageId << "/" << c.stageLevel;
        EXPECT_EQ(p.GetGoldNumber(), c.wantGold) << c.gold;
        EXPECT_EQ(p.GetDiamondNumber(), c.wantDiamonds) << c.diamonds;
    }
}

// Stored values at the ends of the int range must not overflow when the start compares or raises
// them.
TEST(PlayerProfile, CountersGrownFromStoredValuesStopAtTheirLimits) {
    constexpr int kMax = std::numeric_limits<int>::max();
    constexpr int kMin = std::numeric_limits<int>::min();
    DataWorld w;
    // A new day after a stored day at the bottom of the range, every count at its top.
    w.WriteSave(kSave,
                Json{{"Level", kMax}, {"signInDay", kMin}, {"_sign_day_number", kMax}}.dump());
    w.Launch();
    auto& p = Profile();
    // The smallest int still counts as an earlier day, so the day is brought up to date.
    EXPECT_EQ(p._save_data.signInDay, PlayerDataManage::DayNumber(w.clock->LocalNow()));
    // One more login day would wrap to a negative number; the count stays at its limit.
    EXPECT_EQ(p._save_data._sign_day_number, kMax);
    // A level past the table's top (5) is set to the top, where experience only gathers.
    EXPECT_EQ(DataWorld::AllErrors(),
              std::string(kSave) + ": level 2147483647 is past the level table; set to 5\n");
    EXPECT_EQ(p.GetPlayerLevel(), 5);
    EXPECT_TRUE(p.IsPlayerLevelMax());
    // Experience after the repair must not try to climb past the top.
    p.ChangeExpNumber(50);
    EXPECT_EQ(p.GetPlayerLevel(), 5);
}

TEST(PlayerProfile, PropsAddTakeAndNeverGoBelowZero) {
    DataWorld w;
    w.Launch();
    auto& p = Profile();
    struct Case {
        int type;
        int64_t number;
        int64_t held;  // of that type afterwards
        bool saved;
    };
    // The cases build on each other. Type 2 goes to 3, is emptied to 0 and later reaches 4. Taking
    // from an absent type neither makes an entry nor saves, but adding 0 to one does both.
    const Case cases[] = {
        {2, -1, 0, false},                    // nothing held: taking changes nothing
        {2, 3, 3, true},   {2, -5, 0, true},  // more than held leaves 0
        {1, -1, 0, false},                    // an absent type among others
        {1, 0, 0, true},                      // a zero for a new type makes an entry
        {2, 4, 4, true},   {3, 1, 1, true},
    };
    for (const auto& c : cases) {
        int before = Saves(w);
        p.ChangePropNumber(c.type, c.number);
        EXPECT_EQ(p.GetPropNumber(c.type), c.held) << c.type << " " << c.number;
        EXPECT_EQ(Saves(w) > before, c.saved) << c.type << " " << c.number;
    }
    // One entry each for types 2, 1 and 3. The emptied type 2 kept its entry and was reused, not
    // added again.
    EXPECT_EQ(p._save_data._propdata->size(), 3u);
    // A type without an entry reads as 0.
    EXPECT_EQ(p.GetPropNumber(4), 0);
    Json props = w.SaveJson(kSave)["_propdata"];
    // Entries keep the order in which they were first added, so type 2 comes first in the save.
    EXPECT_EQ(props[0], (Json{{"_type", 2}, {"_number", 4}}));
}

// Four advances lead from position 0 to position 4, stage 1005. The fifth moves the position to 5,
// which marks the last stage as cleared while the id stays. A sixth changes nothing and writes
// nothing.
TEST(PlayerProfile, StageAdvanceStopsAfterTheLastStage) {
    DataWorld w;
    w.Launch();
    auto& p = Profile();
    EXPECT_EQ(p.GetNowLevelID(), 1001);
    for (int i = 0; i < 4; ++i) p.UpStageLevel();
    EXPECT_EQ(p.GetNowLevelID(), 1005);
    EXPECT_EQ(p._save_data.stage_level, 4);
    p.UpStageLevel();  // clears the last stage
    EXPECT_EQ(p._save_data.stage_level, 5);
    EXPECT_EQ(p.GetNowLevelID(), 1005);
    int before = Saves(w);
    p.UpStageLevel();
    EXPECT_EQ(p._save_data.stage_level, 5);
    EXPECT_EQ(Saves(w), before);
}

// Setting a switch to the value it already has must not cost a write. The first sound, music and
// guide cases show the defaults: 1, 1 and 0.
TEST(PlayerProfile, SwitchesSaveOnlyOnChange) {
    DataWorld w;
    w.Launch();
    auto& p = Profile();
    struct Case {
        std::function<void()> act;
        bool saved;
    };
    // The order matters, since each case starts from the state the one before it left:
    // SetSoundState(0) counts as a change because sound is still on.
    const Case cases[] = {
        {[&] { p.SetSoundState(1); }, false},
        {[&] { p.SetSoundState(0); }, true},
        {[&] { p.SetMusicState(1); }, false},
        {[&] { p.SetMusicState(0); }, true},
        {[&] { p.SetGuideStep(0); }, false},
        {[&] { p.SetGuideStep(1); }, true},
        {[&] { p.SetFirtInLevelLayer(true); }, true},
        {[&] { p.SetFirtInLevelLayer(false); }, false},  // once visited it stays
        {[&] { p.CommentNumber(2); }, true},
        {[&] { p.IsComment(true); }, true},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        // Taken anew for each case, with pending saves committed, so a write is credited to the
        // call that caused it.
        int before = Saves(w);
        cases[i].act();
        EXPECT_EQ(Saves(w) > before, cases[i].saved) << "case " << i;
    }
    EXPECT_EQ(p.GetGuideSetp(), 1);
    EXPECT_TRUE(p._save_data.is_ComeLevelLayer);
    EXPECT_EQ(p.CommentNumber(), 2);
    EXPECT_FALSE(p.Getis_need_AD());
}

// Pins the text of the save: key names, their order and the compact form. A renamed, added or
// moved field shows up here.
TEST(PlayerProfile, TheSaveIsCompactJsonWithEveryFieldInOrder) {
    DataWorld w;
    w.Launch();
    // Chinese text in a string field checks that it survives writing and reading unchanged.
    Profile()._save_data._accelerate_time = "加速于 2025/03/10 12:00:00";
    Profile().SaveData();
    std::string text = w.ReadSave(kSave);
    Json j = engine::json::Parse(text);
    // Parsing and dumping must give the same text back, which also needs the key order to be kept.
    EXPECT_EQ(text, engine::json::Dump(j));  // compact: no spaces or line breaks of its own
    EXPECT_EQ(text.rfind("{\"Level\":0,\"Exp\":0,\"Gold\":0,", 0), 0u);
    std::vector<std::string> keys;
    for (auto it = j.begin(); it != j.end(); ++it) keys.push_back(it.key());
    // Keys are compared in order, so a new field has to be entered here at the place where it is
    // written.
    const std::vector<std::string> expected{"Level",
                                            "Exp",
                                            "Gold",
                                            "Diamonds",
                                            "Merit",
                                            "stage_level",
                                            "stage_id",
                                            "signInDay",
                                            "is_facebook",
                                            "is_Sound",
                                            "is_Music",
                                            "is_upLevel",
                                            "is_ComeLevelLayer",
                                            "specialStage_monster_number",
                                            "specialStage_boss_number",
                                            "guideSetp",
                                            "gameOverNumber",
                                            "is_Com",
                                            "lauge",
                                            "_propdata",
                                            "ad_prop_time",
                                            "is_need_AD",
                                            "_is_save_zero",
                                            "_is_first_pay",
                                            "_sign_day_number",
                                            "_look_video_number",
                                            "_touch_video_number",
                                            "_complete_task_number",
                                            "_complete_common_number",
                                            "_complete_ach_number",
                                            "_show_ads_number",
                                            "_click_ads_number",
                                            "_accelerate_number",
                                            "_accelerate_time"};
    EXPECT_EQ(keys, expected);
    // With no prop ever added the list is saved as null, not as an empty array.
    EXPECT_TRUE(j["_propdata"].is_null());
    EXPECT_EQ(j["stage_id"], 1001);
    EXPECT_EQ(j["lauge"], 1);
    // A relaunch reads it back whole, Chinese included.
    w.Launch();
    // The clock has not moved, so no daily reset clears this field at the relaunch.
    EXPECT_EQ(Profile()._save_data._accelerate_time, "加速于 2025/03/10 12:00:00");
    // The whole profile dumps to the same text as before, so neither loading nor the start changed
    // a field.
    EXPECT_EQ(engine::json::Dump(engine::json::ToJson(Profile()._save_data)), text);
}

// The event depends on the stored level being 0 at start, not on a level-up. Each launch counts
// one event and not a running total, and once the level is saved as 1 the start sends none.
TEST(PlayerProfile, AProfileSavedAtLevelZeroReportsItAtEveryStart) {
    DataWorld w;
    w.Launch();
    EXPECT_EQ(DataWorld::CountLog("LogEvent Player_Level {Player_Level=Level_0}"), 1);
    w.Launch();
    EXPECT_EQ(DataWorld::CountLog("LogEvent Player_Level {Player_Level=Level_0}"), 1);
    Profile()._save_data.Level = 1;
    Profile().SaveData();
    w.Launch();
    EXPECT_EQ(DataWorld::CountLog("Player_Level"), 0);
}

}  // namespace
