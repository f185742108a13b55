// One achievement kind at its current level as saved in "AchievementDataManage.json"; the keys
// are these fields, in this order.
#pragma once

#include "data/achievement_type.h"
#include "engine/json/json.h"

struct AchievementData {
    int ID = 0;  // table id of the current level
    DataStruct::AchievementType Type{};
    int Level = 0;
    int Boss_id = 0;
    int Number = 0;  // deeds counted over the whole career
    int NeedNumber = 0;
    bool Is_Complete = false;  // the current level's target is reached
    bool Is_Receive = false;   // the last level has been claimed
};

ENGINE_JSON_RECORD(AchievementData, ID, Type, Level, Boss_id, Number, NeedNumber, Is_Complete,
                   Is_Receive)
