// The special stage as saved in "SpecialStageDataManage.json": whether one is open, its kind,
// when it opened and the kind of the last one that closed.
#pragma once

#include <string>

#include "engine/json/json.h"

struct SpecialStageSaveData {
    bool is_special_stage = false;
    int special_type = 0;      // 1 survival, 2 boss, 0 none
    std::string special_time;  // local date-time of the opening; empty when none
    int _last_type = 0;
};

ENGINE_JSON_RECORD(SpecialStageSaveData, is_special_stage, special_type, special_time, _last_type)
