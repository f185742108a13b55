// Root object of the table of RouletteStruct records.
#pragma once

#include <vector>

#include "data/roulette_struct.h"
#include "engine/json/json.h"

namespace DataStruct {

struct RouletteClass {
    std::vector<RouletteStruct> RouletteData;
};

}  // namespace DataStruct

ENGINE_JSON_RECORD(DataStruct::RouletteClass, RouletteData)
