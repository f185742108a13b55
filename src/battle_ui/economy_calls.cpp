/*
 * Answers each query with values copied out of the live manager, so callers never hold the
 * manager's own objects.
 */
#include "battle_ui/economy_calls.h"

#include "economy/achievement_data_manage.h"
#include "economy/task_data_manage.h"
#include "economy/turntable_control.h"

namespace BattleUiToEconomy {

std::vector<TaskRow> TaskList() {
    std::vector<TaskRow> rows;
    if (!TaskDataManage::_instance) return rows;
    // Null entries are skipped, so a row's position can differ from its task's position in
    // _task_list.
    for (const auto& t : TaskDataManage::_instance->_task_list)
        if (t) rows.push_back({t->id, t->number, t->need_number, t->is_complete});
    return rows;
}
std::optional<int> TaskIcon(int task_id) {
    if (!TaskDataManage::_instance) return std::nullopt;
    auto t = TaskDataManage::_instance->GetDataById(task_id);
    if (!t) return std::nullopt;
    return t->icon;
}
// The first entry with the id wins, and out is written only when the result is true.
bool FindAchievement(int id, AchievementRow& out) {
    if (!AchievementDataManage::_instance) return false;
    for (const auto& a : AchievementDataManage::_instance->GetAchiveAllData())
        if (a && a->ID == id) {
            out = {static_cast<int>(a->Type), a->Level};
            return true;
        }
    return false;
}

void TurntableOpenEndAnimal() {
    if (auto* wheel = TurntableControl::_inatance.Get()) wheel->OpenEndAnimal();
}

}  // namespace BattleUiToEconomy
