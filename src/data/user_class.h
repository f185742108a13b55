// Root object of the table of UserStruct records.
#pragma once

#include <vector>

#include "data/user_struct.h"
#include "engine/json/json.h"

namespace DataStruct {

struct UserClass {
    std::vector<UserStruct> userData;
};

}  // namespace DataStruct

ENGINE_JSON_RECORD(DataStruct::UserClass, userData)
