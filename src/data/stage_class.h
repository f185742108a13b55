// Root object of the table of StageStruct records.
#pragma once

#include <vector>

#include "data/stage_struct.h"
#include "engine/json/json.h"

namespace DataStruct {

struct StageClass {
    std::vector<StageStruct> stageData;
};

}  // namespace DataStruct

ENGINE_JSON_RECORD(DataStruct::StageClass, stageData)
