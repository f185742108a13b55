// A special stage (endless, boss or timed) of the stage map.
#pragma once

#include <string>
#include <vector>

#include "data/weight_type.h"
#include "engine/json/json.h"

namespace DataStruct {

struct SpecialStageStruct {
    int ID = 0;
    int Type = 0;
    int Brightness = 0;
    int Degrees = 0;
    std::string Time;
    std::vector<int> _time;  // derived
    std::string DelayTime;
    std::vector<int> _delayTime;  // derived
    std::string Number;
    int minNumber = 0;  // derived
    int maxNumber = 0;  // derived
    std::string Monster_Type;
    std::vector<WeightType> _monster_list;  // derived
    std::string BOSS_type;
    std::vector<WeightType> _boss_list;  // derived
    std::string Reward;
    std::vector<int> _Reward_list;  // derived
    std::string StarScore;
    std::vector<int> _Star_List;  // derived

    // A monster id, or a boss id, drawn by weight; 0 when nothing can be drawn.
    int GetMonsterID() const;
    int GetBOSSID() const;

    // The weighted draw over a list: 0 when the list is empty or all its weights are 0.
    static int DrawByWeight(const std::vector<WeightType>& list);
};

}  // namespace DataStruct

ENGINE_JSON_RECORD(DataStruct::SpecialStageStruct, ID, Type, Brightness, Degrees, Time, DelayTime,
                   Number, Monster_Type, BOSS_type, Reward, StarScore)
