// Daily tasks driven through the services object: the day's list, the progress contract, the
// claim and its follow-up, and the save file.
#include <gtest/gtest.h>

#include "data/write_read_d_json_data.h"
#include "task_event_world.h"

namespace {

using DataStruct::TaskType;
using economy_test::Json;
using economy_test::World;
// The launch, file and write-count checks all go through this name, while several log checks below
// spell the file name out as literal text, so both must change together.
constexpr const char* kSave = "TaskDataManage.json";

// Reduces a list to its ids in list order, so that one comparison checks membership, order and
// length at once.
std::vector<int> Ids(const std::vector<TaskDataManage::Entry>& list) {
    std::vector<int> out;
    for (const auto& t : list) out.push_back(t->id);
    return out;
}

TEST(TaskDataManage, TheFirstStartBuildsTheCurrentStagesTasksAndSavesThem) {
    World w;
    w.Launch();
    const auto& list = World::Tasks()._task_list;
    EXPECT_EQ(Ids(list), (std::vector<int>{1, 2, 3}));
    for (const auto& t : list) {
        EXPECT_EQ(t->number, 0);
        EXPECT_FALSE(t->is_complete || t->is_receive);
        // The task table has no icon column, so a test can only hold the icon to its range of 1 to
        // 5.
        EXPECT_GE(t->icon, 1);
        EXPECT_LE(t->icon, 5);
    }
    EXPECT_EQ(list[0]->type, TaskType::KILL_ENEMY);
    EXPECT_EQ(list[1]->need_number, 120);
    // SavedKeys returns the keys in file order, so this fixes the layout as well as the names:
    // reordering the fields fails the test.
    std::vector<std::string> keys = {"id",          "type",       "number", "need_number",
                                     "is_complete", "is_receive", "icon"};
    EXPECT_EQ(w.SavedKeys(kSave), (std::vector<std::vector<std::string>>(3, keys)));
    Json saved = w.SaveJson(kSave);
    // The type is stored as its number; entry 1 is task 2, whose table row has Type 5.
    EXPECT_EQ(saved[1]["type"], 5);
    EXPECT_EQ(saved[1]["is_complete"], false);
}

TEST(TaskDataManage, ReportsFollowTheProgressContract) {
    // Each case starts from the day's list of stage 1001: kills 1 (target 3), survival time 2
    // (target 120), online time 3 (target 120).
    struct Report {
        TaskType type;
        int number;
    };
    struct Case {
        const char* name;
        std::vector<Report> reports;
        // Both vectors follow the list order, so index 0 is task 1.
        std::vector<int> progress;  // of tasks 1, 2, 3
        std::vector<bool> complete;
    };
    // Kills are added to the number, while a survival report replaces it: 80 and then 50 leaves
    // 50, not 130. The number is not cut at the target, so 5 kills against 3 stay 5, and the sixth
    // is ignored because the task is already complete.
    const Case cases[] = {
        {"kills add up",
         {{TaskType::KILL_ENEMY, 1}, {TaskType::KILL_ENEMY, 1}},
         {2, 0, 0},
         {false, false, false}},
        {"130 s completes 120 s",
         {{TaskType::SURVIVAL_TIME, 130}},
         {0, 130, 0},
         {false, true, false}},
        {"a weaker stage lowers the progress",
         {{TaskType::SURVIVAL_TIME, 80}, {TaskType::SURVIVAL_TIME, 50}},
         {0, 50, 0},
         {false, false, false}},
        {"a zero report is a report",
         {{TaskType::SURVIVAL_TIME, 80}, {TaskType::SURVIVAL_TIME, 0}},
         {0, 0, 0},
         {false, false, false}},
        {"a complete task no longer changes",
         {{TaskType::SURVIVAL_TIME, 130}, {TaskType::SURVIVAL_TIME, 10}},
         {0, 130, 0},
         {false, true, false}},
        {"kills past the target",
         {{TaskType::KILL_ENEMY, 5}, {TaskType::KILL_ENEMY, 1}},
         {5, 0, 0},
         {true, false, false}},
        {"a type no task has changes nothing",
         {{TaskType::KILL_BOSS, 9}},
         {0, 0, 0},
         {false, false, false}},
    };
    for (const auto& c : cases) {
        World w;
        w.Launch();
        // Read after the launch, because the launch itself writes the day's new list.
        std::string before = w.ReadSave(kSave);
        for (const auto& r : c.reports) World::Tasks().CompleteTask(r.type, r.number);
        const auto& list = World::Tasks()._task_list;
        for (size_t i = 0; i < 3; ++i) {
            EXPECT_EQ(list[i]->number, c.progress[i]) << c.name << " task " << list[i]->id;
            EXPECT_EQ(list[i]->is_complete, c.complete[i]) << c.name << " task " << list[i]->id;
        }
        // Reports change memory only; the stage end and the online credit write the file.
        EXPECT_EQ(w.ReadSave(kSave), before) << c.name;
    }
}

TEST(TaskDataManage, EveryOpenTaskOfTheTypeAdvances) {
    World w;
    w.Launch();
    auto& m = World::Tasks();
    // Task 4 belongs to stage 1002, but AddTask takes it by id and appends it as entry 3, which
    // gives two open kill tasks with different targets.
    m.AddTask(4);  // a second kill task, target 2
    m.CompleteTask(TaskType::KILL_ENEMY, 1);
    m.CompleteTask(TaskType::KILL_ENEMY, 1);
    EXPECT_EQ(m._task_list[0]->number, 2);
    EXPECT_EQ(m._task_list[3]->number, 2);
    EXPECT_TRUE(m._task_list[3]->is_complete);
    // The third kill takes task 1 from 2 to its target of 3, while task 4 was complete at 2.
    m.CompleteTask(TaskType::KILL_ENEMY, 1);
    EXPECT_EQ(m._task_list[0]->number, 3);
    EXPECT_EQ(m._task_list[3]->number, 2);  // complete: left alone
}

TEST(TaskDataManage, CompletionCountsInTheProfileAndIsReported) {
    World w;
    w.Launch();
    World::Tasks().CompleteTask(TaskType::KILL_ENEMY, 3);
    World::Tasks().CompleteTask(TaskType::SURVIVAL_TIME, 200);
    EXPECT_EQ(World::Profile()._save_data._complete_task_number, 2);
    EXPECT_EQ(w.SaveJson("PlayerDataManage.json")["_complete_task_number"], 2);
    // The event carries the running total, not a step of one: the first completion reports 1 and
    // the second 2, each a single time.
    EXPECT_EQ(World::CountLog("LogEvent Complete_Task {Complete_Task=1}"), 1);
    EXPECT_EQ(World::CountLog("LogEvent Complete_Task {Complete_Task=2}"), 1);
}

TEST(TaskDataManage, ATaskIsClaimedOnlyWhenCompleteAndOnlyOnce) {
    World w;
    w.Launch();
    auto& m = World::Tasks();
    auto& profile = World::Profile();
    int64_t gold = profile.GetGoldNumber(), diamonds = profile.GetDiamondNumber();
    // The launch has already written the list, so the later checks compare against this count
    // instead of zero.
    int writes = World::Writes(kSave);

    m.ReceiveAwards(1);  // open: no claim
    EXPECT_FALSE(m._task_list[0]->is_receive);
    EXPECT_EQ(profile.GetGoldNumber(), gold);
    EXPECT_EQ(m._task_list.size(), 3u);
    EXPECT_EQ(World::Writes(kSave), writes);

    m.CompleteTask(TaskType::KILL_ENEMY, 3);
    m.ReceiveAwards(1);
    EXPECT_TRUE(m._task_list[0]->is_receive);
    // Task 1's reward "1|500;2|5" pays 500 gold and 5 diamonds.
    EXPECT_EQ(profile.GetGoldNumber(), gold + 500);
    EXPECT_EQ(profile.GetDiamondNumber(), diamonds + 5);
    // The follow-up joins at the end, open, and the claim counts for the achievements.
    ASSERT_EQ(Ids(m._task_list), (std::vector<int>{1, 2, 3, 11}));
    // Task 11 also counts kills, but the three reported before it joined are not credited to it.
    EXPECT_EQ(m._task_list[3]->number, 0);
    EXPECT_FALSE(m._task_list[3]->is_complete);
    EXPECT_EQ(World::Achievements().GetAchivementByID(4001)->Number, 1);
    EXPECT_EQ(w.SaveJson(kSave).size(), 4u);
    EXPECT_EQ(w.SaveJson(kSave)[0]["is_receive"], true);

    // The baseline is taken again because the successful claim wrote the file. The repeated claim
    // must pay nothing, add no second task 11, count nothing for the achievement and write
    // nothing.
    writes = World::Writes(kSave);
    m.ReceiveAwards(1);
    EXPECT_EQ(profile.GetGoldNumber(), gold + 500);
    EXPECT_EQ(m._task_list.size(), 4u);
    EXPECT_EQ(World::Achievements().GetAchivementByID(4001)->Number, 1);
    EXPECT_EQ(World::Writes(kSave), writes);
}

TEST(TaskDataManage, ClaimingByIdTakesTheCompletedEntry) {
    World w;
    // Two entries of task 1: the first open, the second complete.
    w.WriteSave(kSave, R"([{"id":1,"type":1,"number":1,"need_number":3},
                          {"id":1,"type":1,"number":3,"need_number":3,"is_complete":true}])");
    // With today already recorded as the sign-in day, the launch does not renew the tasks and the
    // list written above is loaded as it stands. Without it the launch would count as a first
    // start and build stage 1001's list instead.
    w.WriteSave("PlayerDataManage.json",
                Json{{"signInDay", PlayerDataManage::DayNumber(w.clock->LocalNow())}}.dump());
    w.Launch();
    auto& m = World::Tasks();
    ASSERT_EQ(m._task_list.size(), 2u);
    int64_t gold = World::Profile().GetGoldNumber();
    // The claim has to look for a completed entry with this id. Stopping at the first match would
    // find the open one and pay nothing.
    m.ReceiveAwards(1);
    EXPECT_FALSE(m._task_list[0]->is_receive);
    EXPECT_TRUE(m._task_list[1]->is_receive);
    EXPECT_EQ(World::Profile().GetGoldNumber(), gold + 500);
}

TEST(TaskDataManage, FollowUpsAndRewardsOfOtherKinds) {
    World w;
    w.WriteSave("PlayerDataManage.json", Json{{"stage_level", 1}, {"stage_id", 1002}}.dump());
    w.Launch();
    auto& m = World::Tasks();
    ASSERT_EQ(Ids(m._task_list), (std::vector<int>{4, 5}));
    int64_t gold = World::Profile().GetGoldNumber(), diamonds = World::Profile().GetDiamondNumber();
    m.CompleteTask(TaskType::KILL_ENEMY, 2);
    m.ReceiveAwards(4);  // a chest credits nothing here; no follow-up (TaskID 0)
    m.CompleteTask(TaskType::SURVIVAL_NUMBER, 4);
    m.ReceiveAwards(5);  // TaskID below 0: no follow-up either
    EXPECT_EQ(Ids(m._task_list), (std::vector<int>{4, 5}));
    EXPECT_TRUE(m._task_list[0]->is_receive && m._task_list[1]->is_receive);
    // All 40 gold comes from task 5; task 4's reward "3|1001" changes neither gold nor diamonds.
    EXPECT_EQ(World::Profile().GetGoldNumber(), gold + 40);
    EXPECT_EQ(World::Profile().GetDiamondNumber(), diamonds);
}

TEST(TaskDataManage, TheListShowsClaimableThenOpenThenClaimed) {
    World w;
    w.Launch();
    auto& m = World::Tasks();
    m.CompleteTask(TaskType::KILL_ENEMY, 3);
    m.ReceiveAwards(1);                          // 1 claimed, 11 open
    m.CompleteTask(TaskType::ONLINE_TIME, 120);  // 3 claimable
    // Task 3 is claimable, 2 and 11 are open and 1 is claimed. Within a group the stored order
    // holds, so 2 comes before 11.
    EXPECT_EQ(Ids(m.GetTaskList()), (std::vector<int>{3, 2, 11, 1}));
    // Entry 3 is still task 11, so GetTaskList sorted a copy and left the stored order alone. The
    // comparison is between pointers: the lookup returns the list's own entry.
    EXPECT_EQ(m.GetDataById(11), m._task_list[3]);
    EXPECT_EQ(m.GetDataById(99), nullptr);
}

TEST(TaskDataManage, AStageWithoutTasksGivesAnEmptySavedList) {
    World w;
    w.WriteSave("PlayerDataManage.json", Json{{"stage_level", 2}, {"stage_id", 1003}}.dump());
    w.Launch();
    EXPECT_TRUE(World::Tasks()._task_list.empty());
    // An empty list is still written, as an empty array.
    EXPECT_EQ(w.ReadSave(kSave), "[]");
}

TEST(TaskDataManage, ARestartRestoresTheListExactly) {
    World w;
    w.Launch();
    auto& m = World::Tasks();
    m.CompleteTask(TaskType::KILL_ENEMY, 3);
    m.ReceiveAwards(1);
    m.CompleteTask(TaskType::SURVIVAL_TIME, 77);
    // The claim wrote the file, but the 77 seconds reported after it are in memory only and would
    // be lost at the restart.
    m.SaveData();
    Json before = m.ToSaveJson();
    // The world starts at 12:00, so an hour later is still the same day and the relaunch does not
    // renew the list.
    w.clock->Advance(3600);
    w.Launch();
    EXPECT_EQ(World::Tasks().ToSaveJson(), before);
    // Nothing changed, so nothing was written.
    EXPECT_EQ(World::Writes(kSave), 0);
}

TEST(TaskDataManage, TheOnlineCreditAdvancesTasksAndWritesTheListEveryMinute) {
    World w;
    w.Launch();
    w.StepSeconds(10.5);  // the first credit
    // The first credit adds 60 seconds after only 10.5 have run; the next comes a minute later and
    // brings task 3 to its target of 120.
    EXPECT_EQ(World::Tasks()._task_list[2]->number, 60);
    EXPECT_EQ(w.SaveJson(kSave)[2]["number"], 60);
    w.StepSeconds(60);
    EXPECT_TRUE(World::Tasks()._task_list[2]->is_complete);
    EXPECT_EQ(World::Writes(kSave), 3);  // the renewal and two credits
    w.StepSeconds(60);  // the online task is complete: the list is written all the same
    EXPECT_EQ(World::Writes(kSave), 4);
}

TEST(TaskDataManage, ATableFaultAtRenewalKeepsYesterdaysList) {
    // Stage 1001 names task 3, which this task table lacks.
    Json tasks = engine::json::Parse(economy_test::TaskTable());
    // The argument is an array position, not an id: the rows are 1, 11, 2, 3, so position 3 holds
    // task 3.
    tasks["taskData"].erase(3);
    World w(engine::DateTime::FromParts(2025, 3, 10, 12, 0, 0),
            {{"Resources/Json/taskData.json", tasks.dump()}});
    w.WriteSave(kSave, R"([{"id":1,"type":1,"number":2,"need_number":3,"icon":4}])");
    w.Launch();  // a first start: the renewal runs and fails
    EXPECT_EQ(World::CountLog("TaskDataManage.UpdataTask failed"), 1);
    // Tasks 1 and 2 are still in the table, yet no partial list is built: one missing task fails
    // the whole renewal, and the old entry keeps its progress of 2 in memory and on disk.
    ASSERT_EQ(World::Tasks()._task_list.size(), 1u);
    EXPECT_EQ(World::Tasks()._task_list[0]->number, 2);
    EXPECT_EQ(w.SaveJson(kSave)[0]["number"], 2);
}

TEST(TaskDataManage, NothingIsSavedOverAFileThatWasNotRead) {
    World w;
    w.WriteSave(kSave, R"([{"id":2,"type":5,"number":90,"need_number":120,"icon":2}])");
    std::string before = w.ReadSave(kSave);
    w.Launch(false);
    // A task manager that woke before the save service could not read its file; once the
    // service is there it still may not write it.
    auto* object = engine::GameObject::Create("early");
    // The order of the two AddComponent calls is the point of the test: the manager wakes while
    // there is no save service to read through.
    auto* m = object->AddComponent<TaskDataManage>();
    object->AddComponent<WriteReadDJsonData>();
    ASSERT_TRUE(WriteReadDJsonData::_instance);
    // This makes the memory differ from the file, so a save that went through would show in the
    // comparison below.
    m->_task_list.push_back(std::make_shared<TaskData>());
    m->SaveData();
    EXPECT_EQ(World::CountLog("TaskDataManage.json not saved: it has not been read"), 1);
    EXPECT_EQ(w.ReadSave(kSave), before);
    // Read now, it may.
    m->LoadData();
    // One entry, not two: loading replaces the list, and the entry pushed above is gone.
    EXPECT_EQ(m->_task_list.size(), 1u);
    m->CompleteTask(DataStruct::TaskType::SURVIVAL_TIME, 95);
    m->SaveData();
    EXPECT_EQ(w.SaveJson(kSave)[0]["number"], 95);
}

TEST(TaskDataManage, NothingIsSavedOverWhatIsNotAPlainFile) {
    World w;
    // A directory with content stands at the save's path, so it can be neither read as a file nor
    // replaced unnoticed.
    std::filesystem::create_directories(w.SavePath(kSave) / "kept");
    w.Launch();
    EXPECT_TRUE(std::filesystem::is_directory(w.SavePath(kSave) / "kept"));
    EXPECT_GE(World::CountLog("TaskDataManage.json could not be read nor moved aside"), 1);
    EXPECT_GE(World::CountLog("TaskDataManage.json not saved: it has not been read"), 1);
    // The save is refused before any write is tried, so the log line of a failed write must not
    // appear.
    EXPECT_EQ(World::CountLog("保存文件失败"), 0);
}

TEST(TaskDataManage, AnUnreadableSaveIsKeptAsideAndTheDayStartsFresh) {
    World w;
    // Written straight to the path as plain text, which the save service cannot decode.
    testing_support::WriteFile(w.SavePath(kSave), "not a cipher text");
    w.Launch();
    EXPECT_TRUE(w.HasSave(std::string(kSave) + ".unreadable"));
    EXPECT_EQ(testing_support::ReadFile(w.SavePath(std::string(kSave) + ".unreadable")),
              "not a cipher text");
    // The unreadable file has moved to its new name, so the fresh list of three tasks is saved
    // under the usual one without overwriting it.
    EXPECT_EQ(w.SaveJson(kSave).size(), 3u);
}

}  // namespace
