// One candidate reward of a sign-in day: reward level, item type and draw weight.
#pragma once

#include "engine/json/json.h"

namespace DataStruct {

struct SevenDayReward {
    int level = 0;
    int type = 0;
    int weight = 0;
};

}  // namespace DataStruct

ENGINE_JSON_RECORD(DataStruct::SevenDayReward, level, type, weight)
