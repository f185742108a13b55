// A roulette prize: item type, quality, amount and weight.
#pragma once

#include <cstdint>

#include "engine/json/json.h"

namespace DataStruct {

struct RouletteStruct {
    int ID = 0;
    int type = 0;
    int quality = 0;
    int64_t value = 0;
    int weight = 0;
};

}  // namespace DataStruct

ENGINE_JSON_RECORD(DataStruct::RouletteStruct, ID, type, quality, value, weight)
