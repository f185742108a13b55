// A simulated week of launches on one data folder with an injected clock: the day's tasks come
// from the newest stage, events keep or zero their counts at each new day, completed events
// send one letter each, and nothing resets on the same day or when the clock goes back.
#include <gtest/gtest.h>

#include "task_event_world.h"

namespace {

using economy_test::World;
using engine::DateTime;

std::vector<int> TaskIds() {
    std::vector<int> out;
    for (const auto& t : World::Tasks()._task_list) out.push_back(t->id);
    return out;
}

EventDataManage::Entry Event(int id) {
    for (const auto& e : World::Events()._event_list)
        if (e->id == id) return e;
    return nullptr;
}

std::vector<int> Letters() {
    std::vector<int> out;
    for (const auto& m : World::Mail()._save_data) out.push_back(m._id);
    return out;
}

// One launch: the clock is set, the game starts, the player is online for some minutes
// (each credit is one minute, the first 10 s after the start) and wins some stages.
struct Launch {
    DateTime at;
    int onlineMinutes;
    int wins;
    bool advanceStage;  // the player reaches the next stage during the launch
    std::vector<int> tasksAtStart;
    int allDaysAtStart;  // event 2, kept across days
    int oneDayAtStart;   // event 3, zeroed each day
    int winsAtStart;     // event 1
    std::vector<int> lettersAtEnd;
};

TEST(RewardsWeek, TasksAndEventsOverASimulatedWeek) {
    const Launch week[] = {
        // Monday: stage 1001's tasks; one online minute.
        {DateTime::FromParts(2025, 3, 10, 9, 0, 0), 1, 1, false, {1, 2, 3}, 0, 0, 0, {}},
        // Monday evening: the same day, nothing renews.
        {DateTime::FromParts(2025, 3, 10, 20, 0, 0), 0, 1, true, {1, 2, 3}, 60, 60, 1, {}},
        // Tuesday: the newest stage is 1002; the day's time starts again, the wins too.
        {DateTime::FromParts(2025, 3, 11, 8, 0, 0), 1, 0, false, {4, 5}, 60, 0, 0, {}},
        // The clock set back to Monday: nothing renews.
        {DateTime::FromParts(2025, 3, 10, 22, 0, 0), 0, 0, false, {4, 5}, 120, 60, 0, {}},
        // Wednesday: the third all-days minute completes event 2 (one letter).
        {DateTime::FromParts(2025, 3, 12, 8, 0, 0), 1, 0, false, {4, 5}, 120, 0, 0, {2}},
        // Thursday: two minutes complete the day's time (one letter); three wins in a row
        // complete event 1 (one letter).
        {DateTime::FromParts(2025, 3, 13, 8, 0, 0), 2, 3, false, {4, 5}, 0, 0, 0, {2, 1, 1}},
        // Friday to Sunday: completed overall events stay completed and send nothing more.
        {DateTime::FromParts(2025, 3, 14, 8, 0, 0), 2, 3, false, {4, 5}, 0, 0, 0, {2, 1, 1}},
        {DateTime::FromParts(2025, 3, 15, 8, 0, 0), 1, 0, false, {4, 5}, 0, 0, 0, {2, 1, 1}},
        {DateTime::FromParts(2025, 3, 16, 23, 59, 0), 1, 0, false, {4, 5}, 0, 0, 0, {2, 1, 1}},
    };
    World w(week[0].at);
    for (const auto& day : week) {
        w.clock->Set(day.at);
        w.Launch();
        std::string when = day.at.ToString();
        EXPECT_EQ(TaskIds(), day.tasksAtStart) << when;
        EXPECT_EQ(Event(2)->number, day.allDaysAtStart) << when;
        EXPECT_EQ(Event(3)->number, day.oneDayAtStart) << when;
        EXPECT_EQ(Event(1)->number, day.winsAtStart) << when;
        for (int minute = 0; minute < day.onlineMinutes; ++minute)
            w.StepSeconds(minute == 0 ? 10.5 : 60.0);
        for (int i = 0; i < day.wins; ++i) World::ReportStageEnd(true);
        World::Events().SaveEventData();
        if (day.advanceStage) World::Profile().UpStageLevel();
        EXPECT_EQ(Letters(), day.lettersAtEnd) << when;
    }
    // Each letter pays once: two letters of 1000 gold and 10 diamonds, one of 20 diamonds.
    int64_t gold = World::Profile().GetGoldNumber(), diamonds = World::Profile().GetDiamondNumber();
    std::vector<int64_t> ids;
    for (const auto& m : World::Mail()._save_data) ids.push_back(m._once_id);
    for (int64_t id : ids) World::Mail().ReceiveMail(id);
    for (int64_t id : ids) World::Mail().ReceiveMail(id);
    EXPECT_EQ(World::Profile().GetGoldNumber(), gold + 2000);
    EXPECT_EQ(World::Profile().GetDiamondNumber(), diamonds + 40);
    w.Launch();
    EXPECT_TRUE(Letters().empty());
    EXPECT_EQ(World::Profile().GetGoldNumber(), gold + 2000);
}

TEST(RewardsWeek, TaskProgressLastsTheDayAndTheNextDayStartsFresh) {
    World w(DateTime::FromParts(2025, 3, 10, 23, 50, 0));
    w.Launch();
    World::Tasks().CompleteTask(DataStruct::TaskType::KILL_ENEMY, 3);
    World::Tasks().ReceiveAwards(1);
    World::Tasks().SaveData();
    w.clock->Advance(5 * 60);  // 23:55, the same day
    w.Launch();
    EXPECT_EQ(TaskIds(), (std::vector<int>{1, 2, 3, 11}));
    EXPECT_TRUE(World::Tasks()._task_list[0]->is_receive);
    w.clock->Advance(10 * 60);  // 00:05 the next day
    w.Launch();
    EXPECT_EQ(TaskIds(), (std::vector<int>{1, 2, 3}));
    EXPECT_FALSE(World::Tasks()._task_list[0]->is_complete);
    EXPECT_EQ(w.SaveJson(TaskDataManage::kSaveFile).size(), 3u);
}

}  // namespace
