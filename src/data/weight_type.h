// A kind (monster, boss or role) and its draw weight.
#pragma once

#include "engine/json/json.h"

namespace DataStruct {

struct WeightType {
    int _type = 0;
    int _weight = 0;
};

}  // namespace DataStruct

ENGINE_JSON_RECORD(DataStruct::WeightType, _type, _weight)
