// Root object of the table of MonsterStruct records.
#pragma once

#include <vector>

#include "data/monster_struct.h"
#include "engine/json/json.h"

namespace DataStruct {

struct MonsterClass {
    std::vector<MonsterStruct> monster;
};

}  // namespace DataStruct

ENGINE_JSON_RECORD(DataStruct::MonsterClass, monster)
