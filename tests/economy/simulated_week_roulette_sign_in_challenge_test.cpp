// A simulated week on an injected clock, with a relaunch on the same data folder for every
// start: the roulette, the seven-day sign-in and the challenge mode follow the calendar, keep
// their state on the same day and when the clock goes back, and restore it exactly.
#include <gtest/gtest.h>

#include "data/player_data_manage.h"
#include "economy/roulette_data_manger.h"
#include "economy/seven_day_data_manager.h"
#include "lobby/challenge_stage_manage.h"
#include "support/data_world.h"

namespace {

using engine::DateTime;
using engine::json::Json;
using testing_support::DataWorld;
using testing_support::Table;

RouletteDataManger& Wheel() {
    return *RouletteDataManger::_instance;
}
SevenDayDataManager& SignIn() {
    return *SevenDayDataManager::_instence;
}
ChallengeStageManage& Challenge() {
    return *ChallengeStageManage::_instance;
}

// The four managers' state as they hold it, and the keys of their files.
struct Snapshot {
    Json wheel, signIn, challenge;
    bool operator==(const Snapshot&) const = default;
};
Snapshot Take() {
    return {engine::json::ToJson(Wheel()._save_data), engine::json::ToJson(SignIn()._save_data),
            engine::json::ToJson(Challenge()._save_data)};
}

std::vector<std::string> Keys(const Json& j) {
    std::vector<std::string> out;
    for (auto it = j.begin(); it != j.end(); ++it) out.push_back(it.key());
    return out;
}

std::vector<int> Weights() {
    std::vector<int> out;
    for (const auto& slot : Wheel().turntabledata) out.push_back(slot.weight);
    return out;
}
const std::vector<int> kFreshWheel{27, 27, 27, 10, 10, 2};

// Monday 10 March 2025, 09:00.
const DateTime kMonday = DateTime::FromParts(2025, 3, 10, 9, 0, 0);

// What a player does on a day: two spins (one of them winning the first slot), a sign-in,
// one exchange offer.
void PlayADay(int signDay) {
    Wheel().ChangeFreeTime(1);
    Wheel().ChangeFreeTime(1);
    Wheel().ProduceRewards(Wheel().turntabledata[0].ID, 0);
    EXPECT_TRUE(SignIn().GetReward(signDay, false)) << signDay;
    Challenge().ShopTime(1);
}

TEST(SimulatedWeek, RouletteSignInAndChallengeFollowTheCalendar) {
    DataWorld w(testing_support::ManyStages(20), kMonday);
    w.WriteSave("PlayerDataManage.json", Json{{"stage_level", 14}, {"stage_id", 1015}}.dump());
    w.Launch();

    // Monday, the first start: three free spins, a fresh wheel, the first day of a cycle.
    EXPECT_EQ(Wheel().GetFreeTime(), 3);
    EXPECT_EQ(Weights(), kFreshWheel);
    EXPECT_EQ(Wheel()._save_data._next_time, "2025-03-11T00:00:00");
    EXPECT_EQ(SignIn().NowDay, 0);
    EXPECT_FALSE(Challenge().IsChallengeStage());
    PlayADay(1);
    // The fifteenth stage is reached: the mode opens at once with five attempts.
    PlayerDataManage::_instance->UpStageLevel();
    w.Step();
    EXPECT_TRUE(Challenge().IsChallengeStage());
    EXPECT_EQ(Challenge()._save_data._play_time, 5);
    EXPECT_EQ(Challenge()._save_data._open_time, "2025/03/10 09:00:00");
    Challenge().ReduceTime();
    Challenge().ChallengeLevelUp();
    Challenge().ChallengeLevelUp();
    Challenge().SaveData();
    Snapshot monday = Take();
    EXPECT_EQ(monday.wheel["_free_numer"], 1);

    // The same day later, and the clock set back a day: nothing resets, all is restored.
    w.clock->Set(kMonday.AddHours(9));
    w.Launch();
    EXPECT_EQ(Take(), monday);
    w.clock->Set(kMonday.AddDays(-1));
    w.Launch();
    EXPECT_EQ(Take(), monday);
    EXPECT_EQ(SignIn().NowDay, -1);

    // Tuesday to Sunday: a fresh wheel with three free spins, the next sign-in day, the offers
    // back, the challenge week going on.
    for (int day = 1; day <= 6; ++day) {
        w.clock->Set(kMonday.AddDays(day));
        w.Launch();
        EXPECT_EQ(Wheel().GetFreeTime(), 3) << day;
        EXPECT_EQ(Weights(), kFreshWheel) << day;
        EXPECT_EQ(Wheel()._save_data._next_time,
                  kMonday.AddDays(day + 1).Date().ToString(RouletteDataManger::kTimeFormat));
        EXPECT_EQ(SignIn().NowDay, day);
        EXPECT_EQ(SignIn()._save_data._startDay, "2025/03/10 09:00:00");
        EXPECT_FALSE(Challenge()._save_data._is_item_1) << day;
        EXPECT_EQ(Challenge()._save_data._play_time, 4) << day;
        EXPECT_EQ(Challenge()._save_data._level, 3) << day;
        PlayADay(day + 1);
    }
    EXPECT_EQ(SignIn()._save_data._signedList, (std::map<int, bool>{{1, true},
                                                                    {2, true},
                                                                    {3, true},
                                                                    {4, true},
                                                                    {5, true},
                                                                    {6, true},
                                                                    {7, true},
                                                                    {8, false}}));
    EXPECT_TRUE(SignIn().GetReward(8, false));

    // The next Monday: a new sign-in cycle and a new challenge week at level 1.
    DateTime nextMonday = kMonday.AddDays(7);
    w.clock->Set(nextMonday);
    w.Launch();
    EXPECT_EQ(SignIn().NowDay, 0);
    EXPECT_EQ(SignIn()._save_data._startDay, nextMonday.ToString());
    for (const auto& [day, done] : SignIn()._save_data._signedList) EXPECT_FALSE(done) << day;
    EXPECT_EQ(Challenge()._save_data._play_time, 5);
    EXPECT_EQ(Challenge()._save_data._level, 1);
    EXPECT_EQ(Challenge()._save_data._open_time, nextMonday.ToString());
    EXPECT_EQ(Wheel().GetFreeTime(), 3);

    // Every file holds its keys in order, and one more start restores the state exactly.
    EXPECT_EQ(Keys(w.SaveJson(RouletteDataManger::kSaveFile)),
              (std::vector<std::string>{"turntabledata", "_free_numer", "_next_time", "_last_type",
                                        "_last_value"}));
    EXPECT_EQ(Keys(w.SaveJson(SevenDayDataManager::kSaveFile)),
              (std::vector<std::string>{"_startDay", "_sevendayRewardList", "_signedList",
                                        "goldNumber", "signedTime"}));
    EXPECT_EQ(
        Keys(w.SaveJson(ChallengeStageManage::kSaveFile)),
        (std::vector<std::string>{"_difficulty", "_level", "_open_time", "_is_open", "_play_time",
                                  "_is_item_1", "_is_item_2", "_is_item_3", "_is_item_4"}));
    Snapshot last = Take();
    EXPECT_EQ(engine::json::Parse(w.ReadSave(RouletteDataManger::kSaveFile)), last.wheel);
    EXPECT_EQ(engine::json::Parse(w.ReadSave(SevenDayDataManager::kSaveFile)), last.signIn);
    EXPECT_EQ(engine::json::Parse(w.ReadSave(ChallengeStageManage::kSaveFile)), last.challenge);
    w.clock->Advance(60);
    w.Launch();
    EXPECT_EQ(Take(), last);
}

}  // namespace
