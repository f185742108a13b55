// A world for the task, achievement, event and mail tests: small tables of our own on top of
// the game-data fixtures, and quick access to the four managers and the profile.
#pragma once

#include <string>
#include <vector>

#include "data/player_data_manage.h"
#include "economy/achievement_data_manage.h"
#include "economy/event_data_manage.h"
#include "economy/mail_data_manage.h"
#include "economy/task_data_manage.h"
#include "support/data_world.h"

namespace economy_test {

using engine::json::Json;

// Tasks: 1 kills (a follow-up, 11), 2 survival time, 3 online time, 4 kills for a chest,
// 5 survivors; stage 1001 gives 1, 2 and 3, stage 1002 gives 4 and 5, stage 1003 none.
inline std::string TaskTable() {
    return testing_support::Table(
        "taskData",
        Json::array({
            {{"ID", 1},
             {"Type", 1},
             {"TaskNumber", 3},
             {"RewardContent", "1|500;2|5"},
             {"TaskID", 11}},
            {{"ID", 11}, {"Type", 1}, {"TaskNumber", 5}, {"RewardContent", "1|100"}, {"TaskID", 0}},
            {{"ID", 2}, {"Type", 5}, {"TaskNumber", 120}, {"RewardContent", "2|3"}, {"TaskID", 0}},
            {{"ID", 3}, {"Type", 9}, {"TaskNumber", 120}, {"RewardContent", "1|50"}, {"TaskID", 0}},
            {{"ID", 4}, {"Type", 1}, {"TaskNumber", 2}, {"RewardContent", "3|1001"}, {"TaskID", 0}},
            {{"ID", 5}, {"Type", 6}, {"TaskNumber", 4}, {"RewardContent", "1|40"}, {"TaskID", -1}},
        }));
}

// Achievements: kills at two levels, survival time at two levels, claimed tasks, online time
// and two boss kinds.
inline std::string AchievementTable() {
    auto row = [](int id, int type, int level, int number, const char* reward) {
        return Json{{"ID", id},
                    {"Type", type},
                    {"Level", level},
                    {"Number", number},
                    {"RewardContent", reward},
                    {"BOSS_ID", 0}};
    };
    return testing_support::Table("achievementData", Json::array({
                                                         row(1001, 1, 1, 3, "2|10"),
                                                         row(1002, 1, 2, 5, "2|20;1|7"),
                                                         row(6001, 6, 1, 100, "1|60"),
                                                         row(6002, 6, 2, 120, "1|70"),
                                                         row(4001, 4, 1, 1, "2|4"),
                                                         row(9001, 9, 1, 180, "1|90"),
                                                         row(105001, 105, 1, 1, "2|30"),
                                                         row(101001, 101, 1, 1, "2|31"),
                                                     }));
}

// Events: 1 three wins in a row (letter 1), 2 all-days time of 3 minutes (letter 2), 3 one
// day's time of 2 minutes (letter 1), 4 two losses in a row that send nothing, 5 two
// battles a day (letter 3), 6 a trigger nothing reports; 20 and 21 belong to stage 1002.
inline std::string EventTable() {
    auto row = [](int id, int type, int target, int trigger, int repeats, int mail) {
        return Json{{"ID", id},
                    {"Type", type},
                    {"CompletedNumber", target},
                    {"TriggerType", trigger},
                    {"TriggerNumber", repeats},
                    {"RewardContent", mail}};
    };
    return testing_support::Table("eventData", Json::array({
                                                   row(1, 1, 3, 2, 1, 1),
                                                   row(2, 1, 180, 4, 1, 2),
                                                   row(3, 1, 120, 3, 1, 1),
                                                   row(4, 1, 2, 1, 0, 1),
                                                   row(5, 1, 2, 5, 1, 3),
                                                   row(6, 1, 1, 6, 1, 1),
                                                   row(20, 2, 120, 3, 1, 2),
                                                   row(21, 2, 1, 2, 1, 1),
                                               }));
}

// Letters: 1 free gold and diamonds, 2 diamonds after a video, 3 a free chest.
inline std::string MailTable() {
    return testing_support::Table("mailData",
                                  Json::array({
                                      {{"ID", 1}, {"Type", 2}, {"Reward", "1|1000;2|10"}},
                                      {{"ID", 2}, {"Type", 1}, {"Reward", "2|20"}},
                                      {{"ID", 3}, {"Type", 2}, {"Reward", "3|1001"}},
                                  }));
}

// The fixture stages with our own task and event lists.
inline std::string StageTable() {
    Json stages = engine::json::Parse(testing_support::ReadFile(
        testing_support::FixtureAssets() / "Resources/Json/stageData_CH_an.json"));
    for (auto& row : stages["stageData"]) {
        int id = row["ID"].get<int>();
        row["Task"] = id == 1001 ? "1|2|3" : id == 1002 ? "4|5" : "";
        row["Event"] = id == 1002 ? "20|21|1" : "";
    }
    return stages.dump();
}

inline std::map<std::string, std::string> OurTables() {
    return {{"Resources/Json/taskData.json", TaskTable()},
            {"Resources/Json/achievementData.json", AchievementTable()},
            {"Resources/Json/eventData.json", EventTable()},
            {"Resources/Json/mailData.json", MailTable()},
            {"Resources/Json/stageData_CH_an.json", StageTable()}};
}

class World : public testing_support::DataWorld {
  public:
    // `overrides` replaces some of our tables.
    explicit World(engine::DateTime start = engine::DateTime::FromParts(2025, 3, 10, 12, 0, 0),
                   const Tables& overrides = {})
        : DataWorld(Merge(OurTables(), overrides), start) {}

    static TaskDataManage& Tasks() { return *TaskDataManage::_instance; }
    static AchievementDataManage& Achievements() { return *AchievementDataManage::_instance; }
    static EventDataManage& Events() { return *EventDataManage::_instance; }
    static MailDataManage& Mail() { return *MailDataManage::_instance; }
    static PlayerDataManage& Profile() { return *PlayerDataManage::_instance; }

    // How many times a save file has been written since this launch, once what was saved is
    // committed.
    static int Writes(const std::string& file) {
        CommitSaves();
        int n = 0;
        for (const auto& e : engine::Debug::Entries())
            if (e.text.rfind("保存文件成功:", 0) == 0 && e.text.ends_with("/" + file)) ++n;
        return n;
    }
    // The keys of every object of a saved array, in file order.
    std::vector<std::vector<std::string>> SavedKeys(const std::string& file) const {
        std::vector<std::vector<std::string>> out;
        for (const auto& object : SaveJson(file)) {
            std::vector<std::string> keys;
            for (auto it = object.begin(); it != object.end(); ++it) keys.push_back(it.key());
            out.push_back(keys);
        }
        return out;
    }
    static Tables Merge(Tables base, const Tables& overrides) {
        for (const auto& [path, text] : overrides) base[path] = text;
        return base;
    }
    // An ordinary stage's end as the stage run reports it to the events: a loss reports
    // the failures first, a win the wins first.
    static void ReportStageEnd(bool won) {
        using T = DataStruct::EventStrType;
        if (won) {
            Events().CompleteEvent(T::COMPLETE_NUMBER, 1);
            Events().CompleteEvent(T::FAIL_NUMBER, 0);
        } else {
            Events().CompleteEvent(T::FAIL_NUMBER, 1);
            Events().CompleteEvent(T::COMPLETE_NUMBER, 0);
        }
    }
};

}  // namespace economy_test
