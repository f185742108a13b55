// One enemy or boss kind (a value record: lookups copy it).
#pragma once

#include <string>
#include <vector>

#include "engine/json/json.h"

namespace DataStruct {

struct MonsterStruct {
    int ID = 0;
    int Type = 0;
    int Key = 0;
    int HP = 0;
    float Attack = 0;
    float Attack_Rate = 0;
    float Range = 0;
    float Run_Range = 0;
    float Speed = 0;
    float Run_Speed = 0;
    float Exp = 0;
    int Gold = 0;
    float Size = 0;
    std::string Drop_Gold;
    std::vector<float> DropGoldList;  // derived

    // "Monster_1" for the common kind, else empty.
    std::string GetMonsterModel() const;
};

}  // namespace DataStruct

ENGINE_JSON_RECORD(DataStruct::MonsterStruct, ID, Type, Key, HP, Attack, Attack_Rate, Range,
                   Run_Range, Speed, Run_Speed, Exp, Gold, Size, Drop_Gold)
