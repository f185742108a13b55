// Root object of the table of ChallengeStageStruct records.
#pragma once

#include <vector>

#include "data/challenge_stage_struct.h"
#include "engine/json/json.h"

namespace DataStruct {

struct ChallengeStageClass {
    std::vector<ChallengeStageStruct> ChallengeStageData;
};

}  // namespace DataStruct

ENGINE_JSON_RECORD(DataStruct::ChallengeStageClass, ChallengeStageData)
