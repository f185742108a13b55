// An account buff: what it raises, how (1 percent, else flat) and by how much.
#pragma once

#include "data/buff_type.h"
#include "engine/json/json.h"

namespace DataStruct {

struct BuffStruct {
    int ID = 0;
    BuffType Type{};
    int UpType = 0;
    int UpNumber = 0;
};

}  // namespace DataStruct

ENGINE_JSON_RECORD(DataStruct::BuffStruct, ID, Type, UpType, UpNumber)
