// One level of one difficulty of the challenge mode.
#pragma once

#include <string>
#include <vector>

#include "data/stage_time.h"
#include "engine/json/json.h"

namespace DataStruct {

// Time, Monster_Type and BOSS_type are compound text columns, and the underscore list after each
// is their parsed form.
struct ChallengeStageStruct {
    int ID = 0;
    int Difficulty = 0;
    int Level = 0;
    int Type = 0;
    int Brightness = 0;
    int Degrees = 0;
    int BGMIndex = 0;
    std::string Time;
    std::vector<StageTime> _time_list;  // derived
    std::string Monster_Type;
    std::vector<std::vector<int>> _monster_list;  // derived
    std::string BOSS_type;
    std::vector<std::vector<int>> _boss_list;  // derived
    float HP_multiple = 0;
    float Attack_multiple = 0;
    float Gold_multiple = 0;
    int Reward = 0;
};

}  // namespace DataStruct

// The three underscore lists are left out, so a record read from JSON has them empty until the
// text columns are parsed into them.
ENGINE_JSON_RECORD(DataStruct::ChallengeStageStruct, ID, Difficulty, Level, Type, Brightness,
                   Degrees, BGMIndex, Time, Monster_Type, BOSS_type, HP_multiple, Attack_multiple,
                   Gold_multiple, Reward)
