// Root object of the table of TaskStruct records.
#pragma once

#include <vector>

#include "data/task_struct.h"
#include "engine/json/json.h"

namespace DataStruct {

struct TaskClass {
    std::vector<TaskStruct> taskData;
};

}  // namespace DataStruct

ENGINE_JSON_RECORD(DataStruct::TaskClass, taskData)
