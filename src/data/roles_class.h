// Root object of the table of RolesStruct records.
#pragma once

#include <vector>

#include "data/roles_struct.h"
#include "engine/json/json.h"

namespace DataStruct {

struct RolesClass {
    std::vector<RolesStruct> role;
};

}  // namespace DataStruct

ENGINE_JSON_RECORD(DataStruct::RolesClass, role)
