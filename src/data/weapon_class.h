// Root object of the table of WeaponStruct records.
#pragma once

#include <vector>

#include "data/weapon_struct.h"
#include "engine/json/json.h"

namespace DataStruct {

struct WeaponClass {
    std::vector<WeaponStruct> weapon;
};

}  // namespace DataStruct

ENGINE_JSON_RECORD(DataStruct::WeaponClass, weapon)
