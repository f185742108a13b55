// Root object of the table of GiftDataStruct records.
#pragma once

#include <vector>

#include "data/gift_data_struct.h"
#include "engine/json/json.h"

namespace DataStruct {

struct GiftPakageClass {
    std::vector<GiftDataStruct> packageData;
};

}  // namespace DataStruct

ENGINE_JSON_RECORD(DataStruct::GiftPakageClass, packageData)
