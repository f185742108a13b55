// The roulette as saved in "RouletteDataSave.json": the six slots of the wheel, the free spins
// left today, the next daily refresh and a prize won but not yet granted.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/roulette_struct.h"
#include "engine/json/json.h"

struct RouletteDataSave {
    std::vector<DataStruct::RouletteStruct> turntabledata;  // slots in wheel order
    int _free_numer = 0;
    std::string _next_time;   // local midnight after the last refresh, "yyyy-MM-ddTHH:mm:ss"
    int _last_type = 0;       // item type of the pending prize; 0 none
    int64_t _last_value = 0;  // its amount, or its chest id; 0 none
};

ENGINE_JSON_RECORD(RouletteDataSave, turntabledata, _free_numer, _next_time, _last_type,
                   _last_value)
