// The calls of game data (the profile's daily reset and online time) into the reward and economy
// managers, each the one place its call is made; without the manager a call does nothing. The
// battle makes its task, achievement and event calls here too.
#pragma once

#include "data/achievement_type.h"
#include "data/event_str_type.h"
#include "data/task_type.h"

namespace DataToEconomy {

// TaskDataManage._instance.UpdataTask()
void UpdataTask();
// EventDataManage._instance.UpdateEventByDay()
void UpdateEventByDay();
// ShopDataManage._instance.UpdateDayReceive()
void UpdateDayReceive();
// RouletteDataManger._instance.UpdataTrunTable()
void UpdataTrunTable();
// PropControlk._intance.temp_addnumber += 1: a prop was added while the prop panel exists.
void NotePropAdded();

// TaskDataManage._instance.CompleteTask(type, number)
void CompleteTask(DataStruct::TaskType type, int number);
// AchievementDataManage._instance.CompleteAchievement(type, number)
void CompleteAchievement(DataStruct::AchievementType type, int number);
// EventDataManage._instance.CompleteEvent(type, number)
void CompleteEvent(DataStruct::EventStrType type, int number);
// TaskDataManage._instance.SaveData()
void SaveTasks();
// AchievementDataManage._instance.SaveEventData()
void SaveAchievements();
// EventDataManage._instance.SaveEventData()
void SaveEvents();

}  // namespace DataToEconomy
