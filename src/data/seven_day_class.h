// Root object of the table of SevenDayStruct records.
#pragma once

#include <vector>

#include "data/seven_day_struct.h"
#include "engine/json/json.h"

namespace DataStruct {

struct SevenDayClass {
    std::vector<SevenDayStruct> SignData;
};

}  // namespace DataStruct

ENGINE_JSON_RECORD(DataStruct::SevenDayClass, SignData)
