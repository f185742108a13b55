// One reward of a task, achievement or mail: a kind and an amount.
#pragma once

#include <cstdint>

#include "data/reward_type.h"
#include "engine/json/json.h"

namespace DataStruct {

struct RewardStruct {
    RewardType _type{};
    int64_t _number = 0;

    // Credits the reward to the player profile: gold and diamonds; chests are granted elsewhere.
    void ReceiveReward() const;
};

}  // namespace DataStruct

ENGINE_JSON_RECORD(DataStruct::RewardStruct, _type, _number)
