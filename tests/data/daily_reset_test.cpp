// The daily reset and the online-time credit with an injected clock: one reset per new local
// day, checked at start only; online time every 60 s of game time after the first 10 s.
#include <gtest/gtest.h>

#include "data/player_data_manage.h"
#include "lobby/buff_data_manage.h"
#include "scenes/game_services.h"
#include "support/data_world.h"

namespace {

using engine::DateTime;
using engine::json::Json;
using testing_support::DataWorld;
constexpr const char* kSave = "PlayerDataManage.json";

// Looks the instance up on each call, so a test that launches again reaches the current profile
// and not one from the earlier launch.
PlayerDataManage& Profile() {
    return *PlayerDataManage::_instance;
}

// Daily state a reset clears, set to values no reset leaves.
void DirtyDailyState() {
    auto& s = Profile()._save_data;
    // A reset sets this field to 1, unlike the counters beside it, so 0 is the value that shows no
    // reset has happened.
    s.ad_prop_time = 0;
    s.gameOverNumber = 2;
    s._complete_task_number = 4;
    s._complete_common_number = 3;
    s._accelerate_number = 2;
    s._accelerate_time = "2025/03/10 12:30:00";
    // Writes the values to the save, because the next launch reads the profile from there.
    Profile().SaveData();
}

// True when each field set by DirtyDailyState is back at its reset value, with ad_prop_time at 1
// and the rest at zero or empty.
bool DailyStateIsClear() {
    const auto& s = Profile()._save_data;
    return s.ad_prop_time == 1 && s.gameOverNumber == 0 && s._complete_task_number == 0 &&
           s._complete_common_number == 0 && s._accelerate_number == 0 &&
           s._accelerate_time.empty();
}

TEST(DailyReset, TheFirstStartIsANewDayWithoutALoginEvent) {
    DataWorld w;
    // The save has no signInDay, so the stored day stays at its default and today counts as later.
    Json dirty{{"ad_prop_time", 0},
               {"_complete_task_number", 5},
               {"gameOverNumber", 3},
               {"_accelerate_time", "x"},
               {"_accelerate_number", 1}};
    w.WriteSave(kSave, dirty.dump());
    w.Launch();
    EXPECT_TRUE(DailyStateIsClear());
    EXPECT_EQ(Profile()._save_data._sign_day_number, 1);
    EXPECT_EQ(Profile()._save_data.signInDay, PlayerDataManage::DayNumber(w.clock->LocalNow()));
    // The prefix matches all three login events. The first day brings the count to 1, which has no
    // event.
    EXPECT_EQ(DataWorld::CountLog("LogEvent Login_"), 0);
    EXPECT_EQ(w.SaveJson(kSave)["_sign_day_number"], 1);
}

// Six hours pass but the local day number is the same, so the dirty values must come back from the
// save untouched.
TEST(DailyReset, SameDayRelaunchKeepsDailyState) {
    DataWorld w;
    w.Launch();
    DirtyDailyState();
    w.clock->Advance(6 * 3600);  // 18:00 the same day
    w.Launch();
    EXPECT_EQ(Profile()._save_data.ad_prop_time, 0);
    EXPECT_EQ(Profile()._save_data._complete_task_number, 4);
    EXPECT_EQ(Profile()._save_data._sign_day_number, 1);
    EXPECT_EQ(DataWorld::CountLog("LogEvent Login_"), 0);
}

TEST(DailyReset, TheNextDayResetsAndReportsTheSecondLogin) {
    // Starts two minutes before midnight, so three minutes are enough for a new day. What counts
    // is the change of local date, not 24 hours passing.
    DataWorld w(std::map<std::string, std::string>{}, DateTime::FromParts(2025, 3, 10, 23, 58, 0));
    w.Launch();
    DirtyDailyState();
    w.clock->Advance(3 * 60);  // 00:01 the next day
    w.Launch();
    EXPECT_TRUE(DailyStateIsClear());
    EXPECT_EQ(Profile()._save_data._sign_day_number, 2);
    EXPECT_EQ(DataWorld::CountLog("LogEvent Login_Next_Day {Login_Next_Day=1}"), 1);
    Json saved = w.SaveJson(kSave);
    EXPECT_EQ(saved["signInDay"], PlayerDataManage::DayNumber(w.clock->LocalNow()));
    EXPECT_EQ(saved["ad_prop_time"], 1);
}

// A reset needs today to be later than the stored day, not merely different. With stored day D the
// launches fall on D-1, D and D+1, and the last one alone resets and raises the count from 1 to 2.
TEST(DailyReset, AClockSetBackResetsNothingUntilTheDayPassesTheStoredOne) {
    DataWorld w;
    w.Launch();
    DirtyDailyState();
    int stored = Profile()._save_data.signInDay;
    w.clock->Advance(-86400);
    w.Launch();
    EXPECT_EQ(Profile()._save_data._complete_task_number, 4);
    // The stored day must not follow the clock backwards. If it did, returning to the right date
    // would count as a new day and reset twice.
    EXPECT_EQ(Profile()._save_data.signInDay, stored);
    w.clock->Advance(86400);  // back on the stored day
    w.Launch();
    EXPECT_EQ(Profile()._save_data._complete_task_number, 4);
    w.clock->Advance(86400);
    w.Launch();
    EXPECT_TRUE(DailyStateIsClear());
    EXPECT_EQ(Profile()._save_data._sign_day_number, 2);
}

// The count is of days with a launch, not of calendar days: five days later it goes from 1 to 2.
TEST(DailyReset, SeveralSkippedDaysCountAsOne) {
    DataWorld w;
    w.Launch();
    w.clock->Advance(5 * 86400);
    w.Launch();
    EXPECT_EQ(Profile()._save_data._sign_day_number, 2);
}

TEST(DailyReset, AGameLeftRunningAcrossMidnightResetsNothingUntilTheNextLaunch) {
    DataWorld w(std::map<std::string, std::string>{}, DateTime::FromParts(2025, 3, 10, 23, 59, 50));
    w.Launch();
    DirtyDailyState();
    // The injected clock and the game time are moved separately, so both go forward a second at a
    // time. Thirty seconds from 23:59:50 end at 00:00:20 on the 11th.
    for (int i = 0; i < 30; ++i) {
        w.clock->Advance(1);
        w.StepSeconds(1);
    }
    EXPECT_EQ(w.clock->LocalNow().Day(), 11);
    EXPECT_EQ(Profile()._save_data._complete_task_number, 4);
    EXPECT_EQ(Profile()._save_data._sign_day_number, 1);
    w.Launch();
    EXPECT_EQ(Profile()._save_data._sign_day_number, 2);
}

// The event depends on the count after it has been raised: a stored 1 becomes 2 and sends
// Login_Next_Day, while a stored 3 becomes 4 and sends nothing.
TEST(DailyReset, LoginEventsOnTheSecondThirdAndSeventhDay) {
    struct Case {
        int daysBefore;
        const char* event;  // empty: none
    };
    const Case cases[] = {{1, "Login_Next_Day"},
                          {2, "Login_Three_Day"},
                          {3, ""},
                          {5, ""},
                          {6, "Login_Seven_Day"},
                          {7, ""}};
    for (const auto& c : cases) {
        DataWorld w;
        // Day 100 falls in 1970, well before the clock's date, so the launch is sure to be a new
        // day.
        w.WriteSave(kSave, Json{{"_sign_day_number", c.daysBefore}, {"signInDay", 100}}.dump());
        w.Launch();
        EXPECT_EQ(Profile()._save_data._sign_day_number, c.daysBefore + 1);
        if (*c.event) {
            EXPECT_EQ(
                DataWorld::CountLog(std::string("LogEvent ") + c.event + " {" + c.event + "=1}"), 1)
                << c.daysBefore;
        }
        // Counting by prefix also catches a second login event sent beside the expected one.
        EXPECT_EQ(DataWorld::CountLog("LogEvent Login_"), *c.event ? 1 : 0) << c.daysBefore;
    }
}

TEST(DailyReset, AFailingStepIsLoggedAndTheOthersStillRun) {
    DataWorld w;
    w.WriteSave(kSave, Json{{"_complete_task_number", 6}}.dump());
    // The root is created by hand and not yet stepped, which leaves time to change the step list
    // before the first frame runs the reset.
    w.Launch(false);
    GameServices::CreateRoot();
    std::vector<int> seenDay;
    auto& steps = Profile()._daily_reset_steps;
    // The probe goes in at index 2 and the throwing step at index 3, right behind it. The probe
    // records signInDay as it stands while the resets are still running.
    steps.insert(steps.begin() + 2,
                 {"probe", [&] { seenDay.push_back(Profile()._save_data.signInDay); }});
    steps.insert(steps.begin() + 3, {"breaks", [] { throw std::runtime_error("out of order"); }});
    w.Step();
    EXPECT_EQ(DataWorld::CountLog("PlayerDataManage.UpdateData: breaks failed: out of order"), 1);
    EXPECT_EQ(Profile()._save_data._complete_task_number, 0);  // a later step
    EXPECT_EQ(Profile()._save_data._sign_day_number, 1);
    // The day is recorded only after the resets ran.
    EXPECT_EQ(seenDay, (std::vector<int>{0}));
    // The day is saved even though one step threw, so the same day is not reset again at the next
    // launch.
    EXPECT_EQ(w.SaveJson(kSave)["signInDay"], PlayerDataManage::DayNumber(w.clock->LocalNow()));
}

// The buff rebuild runs at start beside the daily reset, so its error must be logged and must not
// keep the counters from being cleared.
TEST(DailyReset, AFailedBuffRebuildDoesNotStopTheReset) {
    // Level 3 with no record for level 2: the rebuild fails, the reset still runs.
    std::string users =
        R"({"userData":[{"ID":1,"Level":1,"Exp":0,"Buff":"1"},{"ID":3,"Level":3,"Exp":10,"Buff":"0"}]})";
    DataWorld w({{"Resources/Json/userData.json", users}});
    w.WriteSave(kSave, Json{{"Level", 3}, {"_complete_task_number", 2}}.dump());
    w.Launch();
    EXPECT_EQ(DataWorld::CountLog("BuffDataManage.UpdateBuff failed"), 1);
    EXPECT_EQ(Profile()._save_data._complete_task_number, 0);
    EXPECT_EQ(Profile()._save_data._sign_day_number, 1);
}

TEST(OnlineTime, CreditsAfterTenSecondsAndThenEveryMinuteOfGameTime) {
    DataWorld w;
    w.Launch();
    int credits = 0;
    // The probe joins the list of credit steps, so its count is the number of times the list has
    // run.
    Profile()._online_time_steps.push_back({"probe", [&] { ++credits; }});
    struct Mark {
        double untilSeconds;  // of game time since the launch frame
        int credits;
    };
    // The marks lie 0.2 s on either side of 10, 70 and 130 seconds, which pins each credit down
    // without depending on the exact frame.
    const Mark marks[] = {{9.8, 0}, {10.2, 1}, {69.8, 1}, {70.2, 2}, {129.8, 2}, {130.2, 3}};
    // The launch has already run one frame of a sixtieth of a second, so the first stretch is
    // shortened by that much.
    double t = 1.0 / 60.0;
    for (const auto& m : marks) {
        w.StepSeconds(m.untilSeconds - t);
        t = m.untilSeconds;
        EXPECT_EQ(credits, m.credits) << m.untilSeconds;
    }
    // Stopped game time credits nothing, whatever real time passes.
    engine::Time::SetTimeScale(0);
    // At normal speed 300 seconds would bring five credits.
    w.StepSeconds(300);
    EXPECT_EQ(credits, 3);
    engine::Time::SetTimeScale(1);
    // The stop came just after the credit at 130 s, so 60 more seconds of game time pass 190 s and
    // bring exactly one.
    w.StepSeconds(60);
    EXPECT_EQ(credits, 4);
}

TEST(OnlineTime, AFailingReportDoesNotStopTheOthers) {
    DataWorld w;
    w.Launch();
    int after = 0;
    auto& steps = Profile()._online_time_steps;
    // The throwing step goes first, so the steps after it run only if its exception is caught for
    // that step alone.
    steps.insert(steps.begin(), {"breaks", [] { throw std::runtime_error("no tasks"); }});
    steps.push_back({"probe", [&] { ++after; }});
    w.StepSeconds(10.5);
    EXPECT_EQ(after, 1);
    EXPECT_EQ(DataWorld::CountLog("PlayerDataManage.OnlieTime: breaks failed: no tasks"), 1);
    // The repeating call must outlive the failure, or no later minute would be credited.
    EXPECT_TRUE(Profile().IsInvoking("OnlieTime"));
}

// One second across midnight differs by 1, while 23:59:59 after the same day's start differs by 0.
// The year's end is an ordinary step of 1.
TEST(DailyReset, DayNumbersChangeAtLocalMidnight) {
    struct Case {
        DateTime a, b;
        int difference;
    };
    const Case cases[] = {
        {DateTime::FromParts(2025, 3, 10, 23, 59, 59), DateTime::FromParts(2025, 3, 11, 0, 0, 0),
         1},
        {DateTime::FromParts(2025, 3, 10, 0, 0, 0), DateTime::FromParts(2025, 3, 10, 23, 59, 59),
         0},
        {DateTime::FromParts(2024, 12, 31, 12, 0, 0), DateTime::FromParts(2025, 1, 1, 12, 0, 0), 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PlayerDataManage::DayNumber(c.b) - PlayerDataManage::DayNumber(c.a),
                  c.difference);
    // Days are counted from 1 January 1970, which is day 0.
    EXPECT_EQ(PlayerDataManage::DayNumber(DateTime::FromParts(1970, 1, 2, 0, 0, 0)), 1);
}

}  // namespace
