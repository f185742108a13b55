// A mail kind and its rewards.
#pragma once

#include <string>
#include <vector>

#include "data/reward_struct.h"
#include "engine/json/json.h"

namespace DataStruct {

struct MailStruct {
    int ID = 0;
    int Type = 0;
    std::string Reward;
    std::vector<RewardStruct> Reward_list;  // derived
};

}  // namespace DataStruct

ENGINE_JSON_RECORD(DataStruct::MailStruct, ID, Type, Reward)
