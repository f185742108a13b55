// A daily task: what it counts, its target, rewards and follow-up task.
#pragma once

#include <string>
#include <vector>

#include "data/reward_struct.h"
#include "data/task_type.h"
#include "engine/json/json.h"

namespace DataStruct {

struct TaskStruct {
    int ID = 0;
    TaskType Type{};
    int TaskNumber = 0;
    std::string RewardContent;
    std::vector<RewardStruct> RewardList;  // derived
    int TaskID = 0;
};

}  // namespace DataStruct

ENGINE_JSON_RECORD(DataStruct::TaskStruct, ID, Type, TaskNumber, RewardContent, TaskID)
