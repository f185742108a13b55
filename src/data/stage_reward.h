// A score and the chest it earns.
#pragma once

#include "engine/json/json.h"

namespace DataStruct {

struct StageReward {
    int _score = 0;
    int _chest_id = 0;
};

}  // namespace DataStruct

ENGINE_JSON_RECORD(DataStruct::StageReward, _score, _chest_id)
