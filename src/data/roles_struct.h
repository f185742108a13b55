// One row of a soldier role's progression, keyed by rank (level plus 50 when advanced).
#pragma once

#include <cstdint>

#include "data/role_type.h"
#include "engine/json/json.h"

namespace DataStruct {

struct RolesStruct {
    int ID = 0;
    RoleType Type{};
    int Rank = 0;
    float HP = 0;
    int Weapon_Rank = 0;
    int PieceNumber = 0;
    int DiamondNumber = 0;
    int64_t GoldNumber = 0;
    int Unlook_Level = 0;
    int Buff = 0;
};

}  // namespace DataStruct

ENGINE_JSON_RECORD(DataStruct::RolesStruct, ID, Type, Rank, HP, Weapon_Rank, PieceNumber,
                   DiamondNumber, GoldNumber, Unlook_Level, Buff)
