// Root object of the table of SpecialStageStruct records.
#pragma once

#include <vector>

#include "data/special_stage_struct.h"
#include "engine/json/json.h"

namespace DataStruct {

struct SpecialStageClass {
    std::vector<SpecialStageStruct> specialStageData;
};

}  // namespace DataStruct

ENGINE_JSON_RECORD(DataStruct::SpecialStageClass, specialStageData)
