// A chest kind: grade, fragment range, role weights, opening time and upgraded chest.
#pragma once

#include <string>
#include <vector>

#include "data/role_type.h"
#include "data/weight_type.h"
#include "engine/json/json.h"

namespace DataStruct {

struct ChestStruct {
    int ID = 0;
    int Rank = 0;
    int Min_Number = 0;
    int Max_Number = 0;
    std::string RewardContent;
    std::vector<WeightType> RewardList;  // derived
    int Time = 0;
    int UP_ID = 0;

    // The role type whose fragments one opening gives, drawn among roles not yet at their
    // maximum; RIFLEMAN (1) when every listed role is.
    int GetRoleFragment() const;
};

}  // namespace DataStruct

ENGINE_JSON_RECORD(DataStruct::ChestStruct, ID, Rank, Min_Number, Max_Number, RewardContent, Time,
                   UP_ID)
