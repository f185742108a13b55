// One wave of a stage: enemies, soldiers to rescue, boss marker, length and wait.
#pragma once

#include "engine/json/json.h"

namespace DataStruct {

struct StageTime {
    int _people_number = 0;
    int _salvation_number = 0;
    int _is_boss = 0;
    int _time = 0;
    float _wait_time = 0;
};

}  // namespace DataStruct

ENGINE_JSON_RECORD(DataStruct::StageTime, _people_number, _salvation_number, _is_boss, _time,
                   _wait_time)
