/*
 * Forwards calls from game data and the battle to the economy managers through their static
 * instance fields. Each function tests the field at the moment of the call, so a manager may be
 * absent, and the call is then dropped, not queued for later. No result tells the caller which of
 * the two happened.
 */
#include "data/economy_calls.h"

#include "economy/achievement_data_manage.h"
#include "economy/event_data_manage.h"
#include "economy/prop_controlk.h"
#include "economy/roulette_data_manger.h"
#include "economy/shop_data_manage.h"
#include "economy/task_data_manage.h"

namespace DataToEconomy {

void UpdataTask() {
    if (TaskDataManage::_instance) TaskDataManage::_instance->UpdataTask();
}
void UpdateEventByDay() {
    if (EventDataManage::_instance) EventDataManage::_instance->UpdateEventByDay();
}
void UpdateDayReceive() {
    if (ShopDataManage::_instance) ShopDataManage::_instance->UpdateDayReceive();
}
void UpdataTrunTable() {
    if (RouletteDataManger::_instance) RouletteDataManger::_instance->UpdataTrunTable();
}
// Raises the panel's counter directly instead of calling a method; additions made while there is
// no panel are not counted.
void NotePropAdded() {
    if (PropControlk::_intance) PropControlk::_intance->temp_addnumber += 1;
}

void CompleteTask(DataStruct::TaskType type, int number) {
    if (TaskDataManage::_instance) TaskDataManage::_instance->CompleteTask(type, number);
}
void CompleteAchievement(DataStruct::AchievementType type, int number) {
    if (AchievementDataManage::_instance)
        AchievementDataManage::_instance->CompleteAchievement(type, number);
}
void CompleteEvent(DataStruct::EventStrType type, int number) {
    if (EventDataManage::_instance) EventDataManage::_instance->CompleteEvent(type, number);
}
void SaveTasks() {
    if (TaskDataManage::_instance) TaskDataManage::_instance->SaveData();
}
// The achievement manager's save method is called SaveEventData, the same name as the event
// manager's; the two act on different objects.
void SaveAchievements() {
    if (AchievementDataManage::_instance) AchievementDataManage::_instance->SaveEventData();
}
void SaveEvents() {
    if (EventDataManage::_instance) EventDataManage::_instance->SaveEventData();
}

}  // namespace DataToEconomy
