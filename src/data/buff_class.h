// Root object of the table of BuffStruct records.
#pragma once

#include <vector>

#include "data/buff_struct.h"
#include "engine/json/json.h"

namespace DataStruct {

struct BuffClass {
    std::vector<BuffStruct> buffData;
};

}  // namespace DataStruct

ENGINE_JSON_RECORD(DataStruct::BuffClass, buffData)
