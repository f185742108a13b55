// The saved progress of one soldier role: level within its stage (0 locked), the stage's top
// level, fragments held and advances done.
#pragma once

#include "data/role_type.h"
#include "engine/json/json.h"

struct RolesSaveData {
    DataStruct::RoleType type = DataStruct::RoleType::NONE;
    int level = 0;
    int MaxLevel = 50;
    int piece_number = 0;
    int is_advanced = 0;
};

ENGINE_JSON_RECORD(RolesSaveData, type, level, MaxLevel, piece_number, is_advanced)
