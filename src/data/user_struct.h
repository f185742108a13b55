// One player level: the experience to reach it and the buffs it grants.
#pragma once

#include <string>
#include <vector>

#include "engine/json/json.h"

namespace DataStruct {

struct UserStruct {
    int ID = 0;
    int Level = 0;
    int Exp = 0;
    std::string Buff;
    std::vector<int> _buff_list;  // derived
};

}  // namespace DataStruct

ENGINE_JSON_RECORD(DataStruct::UserStruct, ID, Level, Exp, Buff)
