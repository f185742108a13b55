// One task of the day's list as saved in "TaskDataManage.json"; the keys are these fields, in
// this order.
#pragma once

#include "data/task_type.h"
#include "engine/json/json.h"

struct TaskData {
    int id = 0;
    DataStruct::TaskType type{};
    int number = 0;  // progress so far
    int need_number = 0;
    bool is_complete = false;
    bool is_receive = false;
    int icon = 1;  // portrait 1 to 5
};

ENGINE_JSON_RECORD(TaskData, id, type, number, need_number, is_complete, is_receive, icon)
