// The battle screens' reads of the task and achievement managers, and the animation-event
// relay's call into the wheel. Each function is the one
// place its call is made and names the call it stands for; without the manager a query answers
// none.
#pragma once

#include <optional>
#include <vector>

namespace BattleUiToEconomy {

// TaskDataManage._instance._task_list: (id, number, need_number, completed) of each task, in
// list order; empty without the task manager
struct TaskRow {
    int id = 0;
    int number = 0;
    int need_number = 0;
    bool completed = false;
};
std::vector<TaskRow> TaskList();
// TaskDataManage._instance.GetDataById(id).icon; none for a task not in the list
std::optional<int> TaskIcon(int task_id);
// AchievementDataManage._instance.GetAchiveAllData(): (type, level) of the entry with that id
struct AchievementRow {
    int type = 0;
    int level = 0;
};
bool FindAchievement(int id, AchievementRow& out);
// TurntableControl._inatance.OpenEndAnimal()
void TurntableOpenEndAnimal();

}  // namespace BattleUiToEconomy
