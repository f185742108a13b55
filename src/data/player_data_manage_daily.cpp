// The profile's daily reset and online-time credit. Every call into another manager is one
// named step of its own list, so a manager that fails does not cancel the others.
#include <exception>

#include "data/analytics_relay.h"
#include "data/economy_calls.h"
#include "data/lobby_calls.h"
#include "data/player_data_manage.h"
#include "data/saturating.h"
#include "engine/log/debug.h"
#include "engine/time/clock.h"

std::vector<PlayerDataManage::Step> PlayerDataManage::DailyResetSteps() {
    return {
        {"ad_prop_time", [this] { _save_data.ad_prop_time = 1; }},
        // Today's tasks from the current stage: TaskDataManage.UpdataTask.
        {"TaskDataManage.UpdataTask", [] { DataToEconomy::UpdataTask(); }},
        // The daily events: EventDataManage.UpdateEventByDay.
        {"EventDataManage.UpdateEventByDay", [] { DataToEconomy::UpdateEventByDay(); }},
        // The shop's free claims: ShopDataManage.UpdateDayReceive.
        {"ShopDataManage.UpdateDayReceive", [] { DataToEconomy::UpdateDayReceive(); }},
        // The challenge mode's daily items: ChallengeStageManage.UpdateByDay.
        {"ChallengeStageManage.UpdateByDay", [] { DataToLobby::UpdateByDay(); }},
        // The roulette's wheel and free spins: RouletteDataManger.UpdataTrunTable.
        {"RouletteDataManger.UpdataTrunTable", [] { DataToEconomy::UpdataTrunTable(); }},
        {"CommentNumber", [this] { CommentNumber(0); }},
        {"daily counters",
         [this] {
             _save_data._complete_task_number = 0;
             _save_data._complete_common_number = 0;
             _save_data._accelerate_time.clear();
             _save_data._accelerate_number = 0;
         }},
    };
}

std::vector<PlayerDataManage::Step> PlayerDataManage::OnlineTimeSteps() {
    return {
        // EventDataManage.CompleteEvent(EventStrType::ALL_DAY_TIME, 60).
        {"EventDataManage.CompleteEvent(ALL_DAY_TIME)",
         [] { DataToEconomy::CompleteEvent(DataStruct::EventStrType::ALL_DAY_TIME, 60); }},
        // EventDataManage.CompleteEvent(EventStrType::ONE_DAY_TIME, 60).
        {"EventDataManage.CompleteEvent(ONE_DAY_TIME)",
         [] { DataToEconomy::CompleteEvent(DataStruct::EventStrType::ONE_DAY_TIME, 60); }},
        // TaskDataManage.CompleteTask(TaskType::ONLINE_TIME, 60).
        {"TaskDataManage.CompleteTask(ONLINE_TIME)",
         [] { DataToEconomy::CompleteTask(DataStruct::TaskType::ONLINE_TIME, 60); }},
        // AchievementDataManage.CompleteAchievement(AchievementType::ONLINE_TIME, 60).
        {"AchievementDataManage.CompleteAchievement(ONLINE_TIME)",
         [] { DataToEconomy::CompleteAchievement(DataStruct::AchievementType::ONLINE_TIME, 60); }},
        // TaskDataManage.SaveData.
        {"TaskDataManage.SaveData", [] { DataToEconomy::SaveTasks(); }},
        // AchievementDataManage.SaveEventData.
        {"AchievementDataManage.SaveEventData", [] { DataToEconomy::SaveAchievements(); }},
        // EventDataManage.SaveEventData.
        {"EventDataManage.SaveEventData", [] { DataToEconomy::SaveEvents(); }},
    };
}

void PlayerDataManage::RunStep(const char* phase, const Step& step) {
    try {
        if (step.run) step.run();
    } catch (const std::exception& e) {
        engine::Debug::LogError(
            engine::Concat("PlayerDataManage.", phase, ": ", step.name, " failed: ", e.what()));
    }
}

void PlayerDataManage::RebuildBuffs() {
    RunStep("UpdateBuff", {"BuffDataManage.UpdateBuff", [] { DataToLobby::UpdateBuff(); }});
}

int PlayerDataManage::DayNumber(engine::DateTime local) {
    int64_t ms = local.UnixMilliseconds();
    int64_t day = ms / 86400000;
    if (ms % 86400000 < 0) --day;
    return static_cast<int>(day);
}

std::string PlayerDataManage::LoginDayEvent(int signDayNumber) {
    switch (signDayNumber) {
        case 2:
            return "Login_Next_Day";
        case 3:
            return "Login_Three_Day";
        case 7:
            return "Login_Seven_Day";
        default:
            return {};
    }
}

bool PlayerDataManage::InitSignDay() {
    today_ = DayNumber(engine::Clock::Now());
    // Same day, or a clock set back: nothing to reset.
    return static_cast<int64_t>(today_) - _save_data.signInDay >= 1;
}

void PlayerDataManage::UpdateData() {
    RebuildBuffs();
    if (!InitSignDay()) return;
    for (const Step& step : _daily_reset_steps) RunStep("UpdateData", step);
    // The new day is recorded only once the resets have run: a launch that stops half-way
    // resets again next time instead of skipping the day.
    _save_data.signInDay = today_;
    _save_data._sign_day_number = Saturating::Add(_save_data._sign_day_number, 1);
    SaveData();
    std::string event = LoginDayEvent(_save_data._sign_day_number);
    if (!event.empty()) AnalyticsRelay::LogEvent(event, {{event, "1"}});
}

void PlayerDataManage::OnlieTime() {
    for (const Step& step : _online_time_steps) RunStep("OnlieTime", step);
}
