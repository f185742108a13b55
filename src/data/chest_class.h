// Root object of the table of ChestStruct records.
#pragma once

#include <vector>

#include "data/chest_struct.h"
#include "engine/json/json.h"

namespace DataStruct {

struct ChestClass {
    std::vector<ChestStruct> chestData;
};

}  // namespace DataStruct

ENGINE_JSON_RECORD(DataStruct::ChestClass, chestData)
