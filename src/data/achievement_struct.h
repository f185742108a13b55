// One level of an achievement: what it counts, its target and rewards.
#pragma once

#include <string>
#include <vector>

#include "data/achievement_type.h"
#include "data/reward_struct.h"
#include "engine/json/json.h"

namespace DataStruct {

struct AchievementStruct {
    int ID = 0;
    AchievementType Type{};
    int Level = 0;
    int Number = 0;
    std::string RewardContent;
    std::vector<RewardStruct> RewardList;  // derived
    int BOSS_ID = 0;
};

}  // namespace DataStruct

ENGINE_JSON_RECORD(DataStruct::AchievementStruct, ID, Type, Level, Number, RewardContent, BOSS_ID)
