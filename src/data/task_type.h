// What a daily task counts.
#pragma once

namespace DataStruct {

enum class TaskType {
    KILL_ENEMY = 1,
    SAVE_PEOPLE = 2,
    SURVIVAL_PEOPLE = 3,
    PASS_CHECKPOINT = 4,
    SURVIVAL_TIME = 5,
    SURVIVAL_NUMBER = 6,
    IN_SPECIAL_STAGE = 7,
    KILL_BOSS = 8,
    ONLINE_TIME = 9,
};

}  // namespace DataStruct
