// A sign-in day and its candidate rewards.
#pragma once

#include <string>
#include <vector>

#include "data/seven_day_reward.h"
#include "engine/json/json.h"

namespace DataStruct {

struct SevenDayStruct {
    int ID = 0;
    int quality = 0;
    int Weight = 0;
    std::string Items;
    std::vector<SevenDayReward> _sevenDataRewardList;  // derived
};

}  // namespace DataStruct

ENGINE_JSON_RECORD(DataStruct::SevenDayStruct, ID, quality, Weight, Items)
