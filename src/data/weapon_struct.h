// One weapon row of a role and level (a value record: lookups copy it).
#pragma once

#include <cstdint>

#include "engine/json/json.h"

namespace DataStruct {

struct WeaponStruct {
    int ID = 0;
    int Weapon_Type = 0;
    int Role_Type = 0;
    int Level = 0;
    int64_t Attack = 0;
    float Attack_Rate = 0;
    float Range = 0;
    int Attack_Number = 0;
    float Critical = 0;
    float Retreat = 0;
    float Blast = 0;
    int PierceThroughNumber = 0;
    float SG_Range = 0;
    int SG_Row = 0;
};

}  // namespace DataStruct

ENGINE_JSON_RECORD(DataStruct::WeaponStruct, ID, Weapon_Type, Role_Type, Level, Attack, Attack_Rate,
                   Range, Attack_Number, Critical, Retreat, Blast, PierceThroughNumber, SG_Range,
                   SG_Row)
