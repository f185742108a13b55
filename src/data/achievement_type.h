// What an achievement counts; the per-boss kinds are 100 plus the boss's number.
#pragma once

namespace DataStruct {

// The values are written out because Type is one of the JSON fields of AchievementStruct;
// renumbering would change what existing records mean. No kind is 0, so a default Type{} matches
// none of them.
enum class AchievementType {
    KILL_ENEMY = 1,
    KILL_BOSS = 2,
    SAVE_PEOPLE = 3,
    TASK_COMPLETE = 4,
    SURVIVAL_PEOPLE = 5,
    SURVIVAL_TIME = 6,
    SUCCESSS_TIME = 7,
    FAIL_TIME = 8,
    ONLINE_TIME = 9,
    // Boss 7, for example, is 107, so a boss number converts to its kind by adding 100.
    KILL_BOSS_1 = 101,
    KILL_BOSS_2 = 102,
    KILL_BOSS_3 = 103,
    KILL_BOSS_4 = 104,
    KILL_BOSS_5 = 105,
    KILL_BOSS_6 = 106,
    KILL_BOSS_7 = 107,
    KILL_BOSS_8 = 108,
    KILL_BOSS_9 = 109,
    KILL_BOSS_10 = 110,
    KILL_BOSS_11 = 111,
    KILL_BOSS_12 = 112,
    KILL_BOSS_13 = 113,
    KILL_BOSS_14 = 114,
    KILL_BOSS_15 = 115,
    KILL_BOSS_16 = 116,
    KILL_BOSS_17 = 117,
    KILL_BOSS_18 = 118,
    KILL_BOSS_19 = 119,
    KILL_BOSS_20 = 120,
    KILL_BOSS_21 = 121,
    KILL_BOSS_22 = 122,
    KILL_BOSS_23 = 123,
    KILL_BOSS_24 = 124,
};

}  // namespace DataStruct
