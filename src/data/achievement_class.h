// Root object of the table of AchievementStruct records.
#pragma once

#include <vector>

#include "data/achievement_struct.h"
#include "engine/json/json.h"

namespace DataStruct {

struct AchievementClass {
    std::vector<AchievementStruct> achievementData;
};

}  // namespace DataStruct

ENGINE_JSON_RECORD(DataStruct::AchievementClass, achievementData)
